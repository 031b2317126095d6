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

struct Job {
    Path root;
    bool shallow = false;
};

/// One job for the root's own entries and one for each sub-folder; none when the root cannot be read.
std::vector<Job> makeJobs(const Path& root) {
    try {
        const DirectoryListing listing = readDirectory(root);
        std::vector<Job> jobs{{.root = root, .shallow = true}};
        for (const DirectoryEntry& entry : listing.entries) {
            if (listing.isSubfolder(entry) && !FileScanner::isCloudStorage(root, entry.name))
                jobs.push_back({.root = root / entry.name});
        }
        return jobs;
    } catch (const FileError&) {
        return {};
    }
}

/// The walk of one root's jobs, whose batches the calling thread consumes.
class RootWalk {
public:
    explicit RootWalk(std::vector<Job> jobs) : jobs_(std::move(jobs)) {}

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

    void walk(const Job& job, const std::stop_token& stop) {
        ScanBatch buffer;
        PathStorage storage;
        const auto collect = [&](ScanEvent&& event) {
            buffer.reserve(eventsPerBatch);
            buffer.push_back(std::move(event));
            if (buffer.size() == eventsPerBatch) {
                // A used batch comes back with its room and its paths' storage, so that neither this walker
                // nor the consumer allocates or frees for each file.
                buffer = batches_.push(std::exchange(buffer, {}), stop);
                storage.keep(buffer);
                buffer.clear();
            }
        };
        try {
            FileScanner::enumerate(
                job.root, {.shallow = job.shallow, .seen = seen_, .pool = pool_, .storage = &storage},
                collect, stop);
        } catch (const ScanError&) {
            collect(SkippedItem{.path = job.root, .reason = "cannot enumerate"});
        }
        if (!buffer.empty())
            batches_.push(std::move(buffer), stop);
    }

    const std::vector<Job> jobs_;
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
        for (const ScanEvent& event : batch) {
            builder.add(event);
            if (std::holds_alternative<ScannedFile>(event) && ++filesSeen % filesPerProgressReport == 0 &&
                progress)
                progress(filesSeen);
        }
    };

    for (const Path& root : builder.index().roots) {
        std::vector<Job> jobs = makeJobs(root);
        if (jobs.empty()) {
            builder.noteUnreadableRoot();
            continue;
        }
        builder.ensureFolder(root);
        RootWalk(std::move(jobs)).run(record, stop);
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
