#include "scanner/StorageScanner.h"

#include "platform/Cancelled.h"
#include "platform/FileError.h"
#include "platform/Parallel.h"
#include "platform/ReadAheadPool.h"
#include "scanner/ScanBatchQueue.h"
#include "scanner/StorageIndexBuilder.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace pebblenix {
namespace {

constexpr std::size_t batchCredits = 48;
constexpr std::size_t eventsPerBatch = 512;
constexpr std::int64_t filesPerProgressReport = 500;

/// The walk of one root, which is read once: its own entries make one job, and each of its sub-folders
/// another, opened from the root's descriptor. The calling thread consumes the walkers' batches.
class RootWalk {
public:
    RootWalk(std::shared_ptr<const OpenFolder> root, DirectoryListing listing)
        : root_(std::move(root)), listing_(std::move(listing)) {
        jobs_.push_back(nullptr);
        for (const DirectoryEntry& entry : listing_.entries) {
            if (listing_.isSubfolder(entry) && !FileScanner::isCloudStorage(listing_.name(), entry.name))
                jobs_.push_back(&entry);
        }
    }

    /// However this ends, no walker outlives it. Throws `Cancelled`.
    void run(const std::function<void(const ScanBatch&)>& use, const std::stop_token& stop) {
        std::stop_source walkers;
        const auto stopWalkers = [&] { walkers.request_stop(); };
        const std::stop_callback onCancel(stop, stopWalkers);
        const std::jthread dispatcher([&](const std::stop_token& consumerLeft) {
            const std::stop_callback onLeave(consumerLeft, stopWalkers);
            dispatch(walkers.get_token());
        });
        batches_.drain(use, stop);
    }

private:
    void dispatch(const std::stop_token& stop) {
        try {
            forEachInParallel(jobs_.size(), StorageScanner::defaultConcurrency, stop,
                              [&](std::size_t job) { walk(jobs_[job], stop); });
            batches_.finish();
        } catch (...) {
            batches_.finish(std::current_exception());
        }
    }

    /// Walks a sub-folder of the root, or with none the root's own entries.
    void walk(const DirectoryEntry* subfolder, const std::stop_token& stop) {
        ScanBatch buffer;
        std::size_t bufferedItems = 0;
        const auto collect = [&](ScannedFolder&& folder) {
            bufferedItems += folder.files.size() + folder.skipped.size() + 1;
            buffer.push_back(std::move(folder));
            if (bufferedItems >= eventsPerBatch) {
                // A used batch comes back, so that its paths and names are freed here, by its walker.
                buffer = batches_.push(std::move(buffer), stop);
                buffer.clear();
                bufferedItems = 0;
            }
        };
        if (!subfolder) {
            collect(FileScanner::scannedFolder(DirectoryListing(listing_), *seen_, stop));
        } else {
            // A sub-folder that became a link or another folder since the root was read is left out.
            const auto cannotEnumerate = [&] {
                const Path path = listing_.path() / subfolder->name;
                collect({.place = FolderPlace::of(path),
                         .skipped = {{.path = path, .reason = "cannot enumerate"}}});
            };
            try {
                FileScanner::enumerateFolders(root_->openSubfolder(*subfolder),
                                              {.seen = seen_, .pool = pool_}, collect, stop);
            } catch (const FileError&) {
                cannotEnumerate();
            } catch (const ScanError&) {
                cannotEnumerate();
            }
        }
        if (!buffer.empty())
            batches_.push(std::move(buffer), stop);
    }

    const std::shared_ptr<const OpenFolder> root_;
    const DirectoryListing listing_;
    /// Sub-folders of the root in `listing_`, and first none for the root's own entries.
    std::vector<const DirectoryEntry*> jobs_;
    const std::shared_ptr<SeenFileIDs> seen_ = std::make_shared<SeenFileIDs>();
    const std::shared_ptr<ReadAheadPool> pool_ = std::make_shared<ReadAheadPool>();
    ScanBatchQueue batches_{batchCredits};
};

} // namespace

StorageScanResult StorageScanner::scan(const std::vector<Path>& roots,
                                       const std::optional<Path>& downloadsRoot, const ScanProgress& progress,
                                       const std::stop_token& stop) const {
    return defaultResult(scanIndex(roots, downloadsRoot, progress, stop));
}

StorageIndex StorageScanner::scanIndex(const std::vector<Path>& roots,
                                       const std::optional<Path>& downloadsRoot, const ScanProgress& progress,
                                       const std::stop_token& stop) const {
    throwIfStopped(stop);
    StorageIndexBuilder builder(
        {.roots = normalizedRoots(roots), .downloadsRoot = downloadsRoot, .updatedAt = currentDate()});
    std::int64_t filesSeen = 0;
    const auto record = [&](const ScanBatch& batch) {
        for (const ScannedFolder& folder : batch) {
            builder.add(folder);
            const auto before = std::exchange(filesSeen, filesSeen + std::ssize(folder.files));
            if (progress && before / filesPerProgressReport != filesSeen / filesPerProgressReport)
                progress(filesSeen);
        }
    };

    for (const Path& root : builder.index().roots) {
        std::shared_ptr<const OpenFolder> folder;
        DirectoryListing listing;
        try {
            folder = OpenFolder::open(root);
            listing = folder->read(stop);
        } catch (const FileError&) {
            builder.noteUnreadableRoot();
            continue;
        }
        builder.ensureFolder(root);
        RootWalk(std::move(folder), std::move(listing)).run(record, stop);
    }
    if (builder.index().folders.empty())
        throw StorageScanError();
    if (progress)
        progress(filesSeen);
    return std::move(builder).finish();
}

std::vector<Path> StorageScanner::normalizedRoots(const std::vector<Path>& roots) {
    std::vector<Path> outermost;
    for (const Path& given : roots) {
        const Path root = given.standardized();
        const bool isNested = std::ranges::any_of(
            roots, [&](const Path& other) { return root.liesBelow(other.standardized()); });
        if (!isNested && std::ranges::find(outermost, root) == outermost.end())
            outermost.push_back(root);
    }
    return outermost;
}

StorageScanResult StorageScanner::defaultResult(const StorageIndex& index) {
    return index.scanResult(defaultTreeLimit, defaultTreeDepth, defaultLargestLimit);
}

} // namespace pebblenix
