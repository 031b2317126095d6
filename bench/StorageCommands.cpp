#include "Commands.h"
#include "scanner/FSEventsChangeFeed.h"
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
    for (const auto& [path, entry] : index.folders)
        total += entry.usage.total();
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

} // namespace

void scan(const Arguments& arguments) {
    fmt::print("{}\n", totals(measure(arguments.folder())));
}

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

} // namespace pebblenix::bench
