#include "CommandLine.h"
#include "core/VolumeInfo.h"
#include "photos_core/PhotoIndexStore.h"
#include "photos_core/similarity/SimilarityAnalyzer.h"
#include "photos_core/similarity/SimilarityIndexer.h"
#include "platform/FileSystem.h"
#include "scanner/DuplicateCollector.h"
#include "scanner/DuplicateFinder.h"
#include "scanner/FSEventsChangeFeed.h"
#include "scanner/FileHashCache.h"
#include "scanner/StorageIndexStore.h"
#include "scanner/StorageIndexUpdater.h"
#include "scanner/StorageScanner.h"

#include <fmt/core.h>

#include <filesystem>

namespace pebblenix::bench {
namespace {

StorageIndex measure(const Path& folder) {
    return StorageScanner().scanIndex({folder}, folder / "Downloads", {}, {});
}

std::string totals(const StorageIndex& index) {
    CategoryUsage total;
    index.folders.forEachEntry(
        [&](IndexedFolders::Node, const FolderEntry& entry) { total += entry.usage.total(); });
    return fmt::format("files={} bytes={}", total.count, total.bytes);
}

Path defaultIndexFile(const Path& folder) {
    return Path(std::filesystem::temp_directory_path().string()) /
           fmt::format("pebblenix-bench-{:x}.json", std::hash<Path>()(folder));
}

void scanAndSave(const Path& folder, const StorageIndexStore& store) {
    const auto position = FSEventsChangeFeed().currentPosition({folder});
    StorageIndex index = measure(folder);
    index.position = position;
    store.save(index);
    fmt::print("{} saved={}\n", totals(index), store.fileURL.string());
}

void scan(const Arguments& arguments) {
    fmt::print("{}\n", totals(measure(arguments.folder())));
}

/// What the storage screen waits for when it measures: the scan, its folder trees and largest files, the
/// volume that holds it, and the saved index.
void measureAndSave(const Arguments& arguments) {
    const Path& folder = arguments.folder();
    const StorageIndexStore store{.fileURL = arguments.path("--index").value_or(defaultIndexFile(folder))};
    const auto position = FSEventsChangeFeed().currentPosition({folder});
    StorageIndex index = measure(folder);
    index.position = position;
    const StorageScanResult result = StorageScanner::defaultResult(index);
    const auto volume = volumeHolding(folder, SystemVolumeProvider().volumes());
    store.save(index);
    fmt::print("{} largest={} volume={}\n", totals(index), result.largest.size(), volume.has_value());
}

/// Without a stored index, scans and saves one. With one, loads and refreshes it, leaving its file as it is.
void refresh(const Arguments& arguments) {
    const Path& folder = arguments.folder();
    const StorageIndexStore store{.fileURL = arguments.path("--index").value_or(defaultIndexFile(folder))};
    auto index = store.load();
    if (!index || !index->position || index->roots != std::vector{folder})
        return scanAndSave(folder, store);

    const auto changes = FSEventsChangeFeed().changes(*index->position, index->roots, {});
    if (changes)
        index = StorageIndexUpdater::update(std::move(*index), *changes, currentDate());
    if (!changes || !index)
        throw std::runtime_error("the changes are unknown or too many; remove " + store.fileURL.string());
    fmt::print("{} folders={} trees={}\n", totals(*index), changes->folders.size(),
               changes->recursive.size());
}

/// A path on each line, an empty line after each group.
std::string listing(const std::vector<DuplicateGroup>& groups) {
    std::string text;
    for (const DuplicateGroup& group : groups) {
        for (const ScannedFile& file : group.files)
            text += file.url.string() + "\n";
        text += "\n";
    }
    return text;
}

/// As the duplicates screen searches.
void duplicates(const Arguments& arguments) {
    DuplicateFinder finder{.trash = Trash(Places::under(arguments.folder()))};
    if (const auto cacheFile = arguments.path("--cache"))
        finder.cache = std::make_shared<FileHashCache>(*cacheFile);
    const CollectedFiles collected =
        DuplicateCollector{.minBytes = finder.minBytes}.collect({arguments.folder()});
    const DuplicateResult result = finder.find(collected.files);
    if (const auto listFile = arguments.path("--list"))
        writeFileAtomically(*listFile, listing(result.groups));
    fmt::print("groups={}\n", result.groups.size());
}

/// Groups the photos of the index and signature cache stored in the folder, and times that alone.
void group(const Arguments& arguments) {
    const auto snapshot = PhotoIndexStore{arguments.folder() / "photo-index.json"}.load();
    if (!snapshot)
        throw std::runtime_error("the folder holds no readable photo index");
    const SimilarityIndexer indexer{
        .thumbnails = std::make_shared<NoThumbnails>(),
        .cache = std::make_shared<SignatureCache>(arguments.folder() / "similarity-cache.json")};
    const SimilarityIndexResult indexed = indexer.index(snapshot->assets);

    std::vector<SimilarGroup> groups;
    timed([&] { groups = SimilarityAnalyzer::analyze(snapshot->assets, indexed.signatures); });
    fmt::print("groups={}\n", groups.size());
}

constexpr Command commands[] = {
    {"scan", "DIR", scan},
    {"measure", "DIR [--index FILE]", measureAndSave},
    {"refresh", "DIR [--index FILE]", refresh},
    {"duplicates", "DIR [--cache FILE] [--list FILE]", duplicates},
    {"group", "DIR", group},
};

} // namespace
} // namespace pebblenix::bench

int main(int argc, char** argv) {
    return pebblenix::bench::runCommandLine(pebblenix::bench::commands, argc, argv);
}
