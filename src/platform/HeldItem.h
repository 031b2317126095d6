#pragma once

#include "platform/Descriptor.h"
#include "platform/FileError.h"
#include "platform/FileStatus.h"

#include <memory>
#include <vector>

namespace pebblenix {

/// Opens the folder at the absolute `path` without following any link on the way, itself included:
/// ELOOP or ENOTDIR where one stands. The descriptor serves as the folder of `*at` calls.
Descriptor openFolderWithoutLinks(const Path& path);
/// The same one component at a time, for kernels that cannot resolve a path without links themselves.
Descriptor openFolderStepByStep(const Path& path);

/// An item held by its folder's descriptor and its own name. Whatever becomes of the path meanwhile, a
/// folder swapped for a link included, every act on it reaches that folder's entry and no other. The item
/// need not exist. Every failure is a `FileError`.
class HeldItem {
public:
    /// Holds `item`, which lies strictly below `root`, through its folder reached from `root` with its
    /// links resolved and no link below it followed. An item named through a link above `root` is reached
    /// through that link's target.
    static HeldItem below(const Path& root, const Path& item);
    /// Holds `item` through its folder opened by path, links followed: for the program's own files, and
    /// for items that have been checked through nothing else.
    static HeldItem inOwnFolder(const Path& item);
    /// Holds the entry `name` of an open folder, which lies at `folderPath`.
    HeldItem(std::shared_ptr<const Descriptor> folder, Path folderPath, std::string_view name);

    /// As the caller named it; for messages and hooks.
    const Path& path() const { return path_; }
    std::string_view name() const { return path_.name(); }
    int folder() const { return folder_->get(); }
    const std::shared_ptr<const Descriptor>& sharedFolder() const { return folder_; }
    /// Where the folder lay when it was opened; no link stands on it when the item was held `below` a root.
    const Path& folderPath() const { return folderPath_; }

    /// Of the entry itself, never of a link's target.
    FileStatus status() const;
    /// The names in the item, which must be a folder and no link.
    std::vector<std::string> entries() const;
    /// Renames it to `destination`, never overwriting; both must be on one volume.
    void moveTo(const HeldItem& destination) const;
    /// Removes it, a folder with all in it, following no link and entering no other mount. With
    /// `expected`, only while the entry is still that file: ESTALE otherwise. What can be removed is,
    /// before the first failure is thrown.
    void remove(const std::optional<FileID>& expected = std::nullopt) const;

private:
    std::shared_ptr<const Descriptor> folder_;
    Path folderPath_;
    Path path_;
};

} // namespace pebblenix
