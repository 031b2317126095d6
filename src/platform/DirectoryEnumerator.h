#pragma once

#include "platform/Descriptor.h"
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

/// Where a folder met by a walk lies: its name and the place of the folder above it, or for the folder where
/// the walk began, its whole path. So a deep folder holds its name and not its path, which is made only when
/// it is asked for. Usable from any thread.
class FolderPlace {
    struct Made {};

public:
    static std::shared_ptr<const FolderPlace> of(Path path);
    static std::shared_ptr<const FolderPlace> below(std::shared_ptr<const FolderPlace> parent,
                                                    std::string name);
    FolderPlace(Made, std::shared_ptr<const FolderPlace> parent, std::string text);

    /// Nothing for the folder where the walk began.
    const std::shared_ptr<const FolderPlace>& parent() const { return parent_; }
    /// The last component of its path.
    std::string_view name() const;
    /// Made anew at each call, in the time that its length takes.
    Path path() const;

    /// Left to the one thread that consumes a walk, which may note here what it made of the place: the
    /// number that `owner` gave it. The walk itself never touches it.
    struct Mark {
        const void* owner = nullptr;
        std::size_t number = 0;
    };
    mutable Mark mark;

private:
    std::shared_ptr<const FolderPlace> parent_;
    /// The name, or without a parent the whole path.
    std::string text_;
};

/// What one folder holds directly, hidden entries included, in no particular order.
struct DirectoryListing {
    /// Below the root as the caller spelled it.
    std::shared_ptr<const FolderPlace> place;
    FileStatus status;
    std::vector<DirectoryEntry> entries;
    /// The `errno` value with which the folder could not be read, or 0. There are no entries then.
    int error = 0;

    Path path() const { return place->path(); }
    std::string_view name() const { return place->name(); }

    /// Whether `entry` is a real folder of the same mount.
    bool isSubfolder(const DirectoryEntry& entry) const {
        return entry.status && entry.status->isDirectory() && entry.status->mountID == status.mountID;
    }
};

/// A folder held open. What lies below it is opened from its descriptor, one name at a time and with no link
/// followed, so that a link put in the place of a folder on the way leads nowhere, however long the path.
/// Usable from any thread.
class OpenFolder {
    struct Opened {};

public:
    /// The folder at `path`, which may be a link to one only when `follow` says so. Throws `FileError`.
    static std::shared_ptr<const OpenFolder> open(const Path& path, FollowLink follow = FollowLink::yes);
    /// The folder at `path`, which lies in `root`, reached from `root` with its links resolved and with no
    /// link below it followed, `path` itself included. Throws `FileError`, with `EXDEV` when `path` lies
    /// outside `root`.
    static std::shared_ptr<const OpenFolder> openIn(const Path& root, const Path& path);
    OpenFolder(Opened, Path path, Descriptor descriptor, const FileStatus& status);

    /// The sub-folder `entry` of a listing of this folder, if it still is the folder that was listed: not a
    /// link, nor another folder or mount put in its place since. Throws `FileError`, with `ENOENT` for
    /// another folder.
    std::shared_ptr<const OpenFolder> openSubfolder(const DirectoryEntry& entry) const;
    /// The folder that `relative` names below this one, reached through folders of this folder's mount
    /// alone, with no link followed; the folders on the way need only be searchable. Throws `FileError`,
    /// with `EXDEV` for another mount on the way.
    std::shared_ptr<const OpenFolder> openBelow(std::string_view relative) const;
    /// Its entries, each examined through the descriptor. Throws `FileError`.
    DirectoryListing read(const std::stop_token& stop = {}) const;

    const Path& path() const { return path_; }
    const FileStatus& status() const { return status_; }
    const Descriptor& descriptor() const { return descriptor_; }

private:
    Path path_;
    Descriptor descriptor_;
    FileStatus status_;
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
/// root may be a link: below it each folder is opened from its parent's descriptor, no link is followed and
/// no other mount entered, so paths of any length are read. A folder that is no longer the one its parent
/// listed is delivered with an error. It holds a bounded number of descriptors. For use by one thread.
class DirectoryEnumerator {
public:
    /// Throws `FileError` when the root is no folder or cannot be read.
    explicit DirectoryEnumerator(const Path& root, EnumerationOptions options = {});
    /// Walks from a folder that is already open. Throws `FileError` when it cannot be read.
    explicit DirectoryEnumerator(std::shared_ptr<const OpenFolder> root, EnumerationOptions options = {});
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
