#pragma once

#include "core/trash/TrashProgress.h"
#include "platform/FileStatus.h"
#include "platform/Trash.h"

#include <stop_token>

namespace pebblenix {

/// Tells a Trash entry from any other that later takes its name, and from itself trashed again.
struct TrashEntryStamp {
    FileID file;
    Date deletedAt;

    bool operator==(const TrashEntryStamp&) const = default;
};

/// An item that this program moved to the Trash and that was still there when it was listed.
struct TrashedItem {
    Path url;
    /// As the run's journal recorded them.
    std::int64_t bytes = 0;
    TrashEntryStamp stamp;

    bool operator==(const TrashedItem&) const = default;
};

struct TrashTotals {
    /// The entries directly in the Trash.
    std::int64_t count = 0;
    std::int64_t bytes = 0;

    bool operator==(const TrashTotals&) const = default;
};

struct TrashBinSnapshot {
    std::vector<TrashedItem> moved;
    /// Both are absent when the Trash cannot be listed.
    std::optional<std::int64_t> wholeCount;
    std::optional<std::int64_t> wholeBytes;

    std::int64_t movedBytes() const;

    bool operator==(const TrashBinSnapshot&) const = default;
};

/// The Trash as this program sees it. Every call reads the disk anew, blocks while it does, never throws
/// and may run on any thread.
struct TrashBin {
    explicit TrashBin(const Places& places);

    /// On any volume.
    std::vector<TrashedItem> movedItems() const;
    /// Of the `trashRoots`; nothing when one exists but cannot be listed. A stop cuts the bytes short.
    std::optional<TrashTotals> wholeTrashTotals(const std::stop_token& stop = {}) const;
    TrashBinSnapshot snapshot(const std::stop_token& stop = {}) const;
    /// Differs once a run was journaled or an entry came to or left the `trashRoots`. It opens no journal
    /// and lists no Trash, so it may be asked often.
    std::string trashSignature() const;

    /// Deletes those of `items` that are still the entries that were listed. Writes no journal. The
    /// records reach the caller only through `progress`, which is called on the caller's thread.
    TrashProgress deletePermanently(const std::vector<TrashedItem>& items,
                                    const TrashProgressCallback& progress = {}) const;
    /// Deletes all in the `trashRoots`, whoever put it there. Returns a Korean message when anything remains.
    std::optional<std::string> emptyTrash() const;

    Trash trash;
    Path logDirectory;
    std::vector<TrashFolder> trashRoots;
    /// In seconds.
    double progressInterval = 0.1;
};

} // namespace pebblenix
