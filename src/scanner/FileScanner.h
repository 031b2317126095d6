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

/// What a scan met directly in one folder, as the events of its entries would tell it. The files share the
/// folder's place, and the folder holds its name alone, since in a deep tree its path is long.
struct ScannedFolder {
    std::shared_ptr<const FolderPlace> place;
    std::vector<FolderFile> files;
    /// The folder itself, when it could not be read, and the entries of it that were left unread.
    std::vector<SkippedItem> skipped;

    Path path() const { return place->path(); }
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
    };

    /// Calls `onEvent` on this thread, with paths below `root` as it is spelled. Throws `ScanError` before
    /// any event. A stop ends the walk quietly, so the caller must ask its token whether it saw everything.
    static void scan(const Path& root, const EventHandler& onEvent, const std::stop_token& stop = {});
    static void enumerate(const Path& root, const Options& options, const EventHandler& onEvent,
                          const std::stop_token& stop);
    /// The same from a folder held open, whose path the events continue.
    static void enumerate(std::shared_ptr<const OpenFolder> root, const Options& options,
                          const EventHandler& onEvent, const std::stop_token& stop);
    /// The same folder by folder: each folder that holds a file or was not read whole, on this thread.
    static void enumerateFolders(std::shared_ptr<const OpenFolder> root, const Options& options,
                                 const std::function<void(ScannedFolder&&)>& onFolder,
                                 const std::stop_token& stop);

    /// Whether the entry `name` of `parent` holds files that reading would fetch from the network.
    static bool isCloudStorage(const Path& parent, std::string_view name);
    /// The same by the parent's name alone.
    static bool isCloudStorage(std::string_view parentName, std::string_view name);
    /// The event for one entry, if it gives one.
    static std::optional<ScanEvent> eventFor(const Path& parent, const DirectoryEntry& entry,
                                             SeenFileIDs& seen);
    /// What a listing holds, its names taken. Stops early and quietly after a stop.
    static ScannedFolder scannedFolder(DirectoryListing&& listing, SeenFileIDs& seen,
                                       const std::stop_token& stop);
};

} // namespace pebblenix
