#pragma once

#include "platform/FileStatus.h"

#include <functional>
#include <memory>
#include <stop_token>

namespace pebblenix {

class ReadAheadPool;

struct DirectoryEntry {
    std::string name;
    /// Of the entry itself, never of a link's target. Nothing when it vanished or cannot be examined.
    std::optional<FileStatus> status;
};

/// What one folder holds directly, hidden entries included, in no particular order.
struct DirectoryListing {
    /// Below the root as the caller spelled it.
    Path path;
    FileStatus status;
    std::vector<DirectoryEntry> entries;
    /// The `errno` value with which the folder could not be read, or 0. There are no entries then.
    int error = 0;

    /// Whether `entry` is a real folder of the same mount.
    bool isSubfolder(const DirectoryEntry& entry) const {
        return entry.status && entry.status->isDirectory() && entry.status->mountID == status.mountID;
    }
};

struct EnumerationOptions {
    /// Decides whether a sub-folder is read; without it all are. It is called ahead of the walk, on
    /// several threads at once, and must not throw.
    std::function<bool(const DirectoryListing& parent, const DirectoryEntry& folder)> shouldEnter;
    /// Ends the walk early and quietly.
    std::stop_token stop;
    /// For walks that run side by side. Without it the walk has a pool of its own.
    std::shared_ptr<ReadAheadPool> pool;
};

/// Walks a tree folder by folder, depth first and parents first, while other threads read ahead. Only the
/// root may be a link: below it no link is followed and no other mount entered. A folder whose path is
/// too long for the system is delivered with an error. For use by one thread.
class DirectoryEnumerator {
public:
    /// Throws `FileError` when the root is no folder or cannot be read.
    explicit DirectoryEnumerator(const Path& root, EnumerationOptions options = {});
    ~DirectoryEnumerator();

    /// The next folder, beginning with the root; nothing at the end and after a stop.
    std::optional<DirectoryListing> next();

private:
    class Walk;
    std::unique_ptr<Walk> walk_;
};

/// The listing of `folder` alone, which may be a link to one. Throws `FileError`.
DirectoryListing readDirectory(const Path& folder);

} // namespace pebblenix
