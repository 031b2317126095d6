#pragma once

#include "photo_library/LibraryFile.h"
#include "photos_core/PhotoAssetID.h"

#include <stop_token>

namespace pebblenix {

struct LibraryListing {
    /// In the order in which the folders give them, which lasts while those are unchanged.
    std::vector<LibraryFile> files;
    /// The relative paths of the folders and files that are there but could not be examined.
    std::vector<std::string> unreadable;

    /// Whether the listing cannot tell what became of the file at `path`.
    bool isSilentOn(std::string_view path) const;
};

/// The pictures folder without its hidden items, its links and the recently deleted photos. The folder
/// itself may be a link, or missing. Nothing here opens a file. Usable from any thread.
class LibraryFolder {
public:
    explicit LibraryFolder(Path root) : root_(std::move(root)) {}

    const Path& root() const { return root_; }
    Path pathOf(const LibraryFile& file) const { return root_ / file.path; }

    /// Throws `FileError` when the folder itself is unreadable, and `Cancelled`.
    LibraryListing list(const std::stop_token& stop) const;
    /// Only the files that share a folder and a stem with one of `ids`.
    LibraryListing listFamilies(const std::vector<PhotoAssetID>& ids) const;

    /// The file at a relative path as it is now; nothing when there is none in the library, as for any path
    /// that leads out of it. Throws `FileError` when that cannot be told.
    std::optional<LibraryFile> find(const std::string& path) const;
    /// Like `find`, for the file called `name` beside the asset's own.
    std::optional<LibraryFile> findBeside(const PhotoAssetID& asset, const std::string& name) const;

private:
    bool holdsFolder(std::string_view prefix) const;

    Path root_;
};

} // namespace pebblenix
