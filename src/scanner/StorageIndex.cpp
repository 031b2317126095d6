#include "scanner/StorageIndex.h"

#include "platform/ByteSum.h"
#include "scanner/FolderSizeAccumulator.h"
#include "scanner/TopFiles.h"

#include <algorithm>

namespace pebblenix {
namespace {

StorageBreakdown breakdownOf(const StorageIndex& index) {
    StorageBreakdown breakdown{.skippedCount = index.unreadableRoots, .scopeRoots = index.roots};
    for (const auto& [path, entry] : index.folders) {
        for (const StorageCategory category : allStorageCategories)
            breakdown.perCategory[category] += entry.usage[category];
        breakdown.skippedCount = addBytes(breakdown.skippedCount, entry.skipped);
    }
    return breakdown;
}

std::vector<DirectoryNode> treesOf(const StorageIndex& index, std::size_t childLimit, std::size_t maxDepth) {
    std::vector<DirectoryNode> trees;
    for (const Path& root : index.roots) {
        if (!index.folders.contains(root))
            continue;
        FolderSizeAccumulator accumulator(root);
        for (const auto& [path, entry] : index.folders)
            accumulator.add(path, entry.usage.total());
        trees.push_back(accumulator.tree(childLimit, maxDepth));
    }
    return trees;
}

std::vector<ScannedFile> largestFilesOf(const StorageIndex& index, std::size_t limit) {
    TopFiles largest(limit);
    for (const auto& [path, entry] : index.folders) {
        for (const IndexedFile& file : entry.largeFiles)
            largest.add({.url = path / file.name,
                         .logicalSize = file.logicalSize,
                         .allocatedSize = file.allocatedSize,
                         .modifiedAt = file.modifiedAt});
    }
    return std::move(largest).result();
}

} // namespace

void FolderEntry::record(const FolderFile& file, StorageCategory category) {
    if (file.isHardLinkDuplicate)
        return;
    usage[category] += {.bytes = file.allocatedSize, .count = 1};
    if (file.allocatedSize >= largeFileThreshold)
        largeFiles.push_back({.name = file.name,
                              .logicalSize = file.logicalSize,
                              .allocatedSize = file.allocatedSize,
                              .modifiedAt = file.modifiedAt});
}

const Path* StorageIndex::rootContaining(const Path& path) const {
    const auto root = std::ranges::find_if(roots, [&](const Path& each) { return path.liesIn(each); });
    return root == roots.end() ? nullptr : &*root;
}

StorageScanResult StorageIndex::scanResult(std::size_t treeLimit, std::size_t treeDepth,
                                           std::size_t largestLimit) const {
    return {.breakdown = breakdownOf(*this),
            .trees = treesOf(*this, treeLimit, treeDepth),
            .largest = largestFilesOf(*this, largestLimit)};
}

} // namespace pebblenix
