#pragma once

#include "platform/FileStatus.h"

#include <unordered_map>

namespace pebblenix {

/// The folder of a backup. A relative path may come from a journal, so none is followed that leaves the
/// folder or passes a link.
class BackupFolder {
public:
    explicit BackupFolder(Path root);

    /// Whether the folder is still the one that was there at first. An unplugged disk can leave an empty
    /// folder of the same name behind.
    bool isPresent() const;

    /// The size of the regular file at `relativePath`; nothing when there is none.
    std::optional<std::int64_t> fileSize(std::string_view relativePath) const;

    /// Makes the folders between the root, which is never made, and the file. Throws `FileError`.
    void makeFoldersFor(std::string_view relativePath) const;
    /// The relative path of what stands at `relativePath`, or stood there in other letter case when that
    /// folder was first asked about.
    std::optional<std::string> occupant(const std::string& relativePath);

    Path operator/(std::string_view relativePath) const { return root_ / relativePath; }

private:
    /// Outermost first; nothing when `relativePath` is not a row of plain names.
    std::optional<std::vector<Path>> foldersAbove(std::string_view relativePath) const;

    Path root_;
    std::optional<FileStatus> firstStatus_;
    /// For each folder, its entries by their caseless names.
    std::unordered_map<Path, std::unordered_map<std::string, std::string>> entries_;
};

} // namespace pebblenix
