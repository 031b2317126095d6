#pragma once

#include "core/ScannedFile.h"
#include "platform/DirectoryEnumerator.h"

#include <mutex>
#include <stdexcept>
#include <unordered_set>
#include <variant>

namespace pebblenix {

/// An item, or a whole folder, that a scan left unread.
struct SkippedItem {
    Path path;
    std::string reason;

    bool operator==(const SkippedItem&) const = default;
};

using ScanEvent = std::variant<ScannedFile, SkippedItem>;

/// The root of a scan cannot be enumerated at all.
struct ScanError : std::runtime_error {
    explicit ScanError(Path path) : std::runtime_error("폴더를 열 수 없습니다."), root(std::move(path)) {}

    Path root;
};

/// The files with several names that were met so far. Usable from any thread.
class SeenFileIDs {
public:
    /// False when the file was met before.
    bool insert(const FileID& id);

private:
    std::mutex mutex_;
    std::unordered_set<FileID> ids_;
};

/// The storage of paths of files that were reported and used, kept for the paths of further files, so that a
/// long walk need not allocate a path for each file. For use by one thread.
class PathStorage {
public:
    /// Empty, and with room when some is kept.
    std::string take();
    /// Keeps the storage of the events' paths, which it leaves empty.
    void keep(std::vector<ScanEvent>& events);

private:
    std::vector<std::string> kept_;
};

/// Reports the regular files below a folder from their metadata alone. It follows no link below the root
/// and enters neither cloud storage nor another mount.
class FileScanner {
public:
    using EventHandler = std::function<void(ScanEvent&&)>;

    struct Options {
        /// Visits only the root's own entries.
        bool shallow = false;
        /// Which further folders are walked; cloud storage never is. It is called as the enumerator's is.
        std::function<bool(const DirectoryListing& parent, const DirectoryEntry& folder)> shouldEnter;
        /// What walks of one measurement share; without them a walk has its own.
        std::shared_ptr<SeenFileIDs> seen;
        std::shared_ptr<ReadAheadPool> pool;
        /// Where the paths of the files are written, if anywhere.
        PathStorage* storage = nullptr;
    };

    /// Calls `onEvent` on this thread, with paths below `root` as it is spelled. Throws `ScanError` before
    /// any event. A stop ends the walk quietly, so the caller must ask its token whether it saw everything.
    static void scan(const Path& root, const EventHandler& onEvent, const std::stop_token& stop = {});
    static void enumerate(const Path& root, const Options& options, const EventHandler& onEvent,
                          const std::stop_token& stop);
    /// The same from a folder held open, whose path the events continue.
    static void enumerate(std::shared_ptr<const OpenFolder> root, const Options& options,
                          const EventHandler& onEvent, const std::stop_token& stop);

    /// Whether the entry `name` of `parent` holds files that reading would fetch from the network.
    static bool isCloudStorage(const Path& parent, std::string_view name);
    /// The event for one entry, if it gives one. A file's path is written into storage taken from `storage`,
    /// if given.
    static std::optional<ScanEvent> eventFor(const Path& parent, const DirectoryEntry& entry,
                                             SeenFileIDs& seen, PathStorage* storage = nullptr);
};

} // namespace pebblenix
