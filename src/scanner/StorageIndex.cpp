#include "scanner/StorageIndex.h"

#include "platform/ByteSum.h"
#include "scanner/FolderSizeAccumulator.h"

#include <algorithm>

namespace pebblenix {
namespace {

using Node = IndexedFolders::Node;

StorageBreakdown breakdownOf(const StorageIndex& index) {
    StorageBreakdown breakdown{.skippedCount = index.unreadableRoots, .scopeRoots = index.roots};
    index.folders.forEachEntry([&](Node, const FolderEntry& entry) {
        for (const StorageCategory category : allStorageCategories)
            breakdown.perCategory[category] += entry.usage[category];
        breakdown.skippedCount = addBytes(breakdown.skippedCount, entry.skipped);
    });
    return breakdown;
}

std::vector<DirectoryNode> treesOf(const StorageIndex& index, std::size_t childLimit, std::size_t maxDepth) {
    std::vector<DirectoryNode> trees;
    for (const Path& root : index.roots) {
        const Node top = index.folders.findTop(root);
        if (top != IndexedFolders::none && index.folders.hasEntry(top))
            trees.push_back(FolderSizeAccumulator(index.folders, top, root).tree(childLimit, maxDepth));
    }
    return trees;
}

/// Only the files chosen are given paths, which in a deep tree are long.
std::vector<ScannedFile> largestFilesOf(const StorageIndex& index, std::size_t limit) {
    struct Candidate {
        std::int64_t allocatedSize;
        Node folder;
        std::uint32_t file;
    };
    std::vector<Candidate> candidates;
    index.folders.forEachEntry([&](Node node, const FolderEntry& entry) {
        for (std::size_t file = 0; file < entry.largeFiles.size(); ++file)
            candidates.push_back(
                {entry.largeFiles[file].allocatedSize, node, static_cast<std::uint32_t>(file)});
    });
    // Files of one size stay in the order in which they were met.
    std::ranges::stable_sort(candidates, std::ranges::greater(), &Candidate::allocatedSize);
    candidates.resize(std::min(candidates.size(), limit));

    std::vector<ScannedFile> largest;
    largest.reserve(candidates.size());
    std::unordered_map<Node, Path> paths;
    for (const Candidate& candidate : candidates) {
        auto [folder, isNew] = paths.try_emplace(candidate.folder);
        if (isNew)
            folder->second = index.folders.path(candidate.folder);
        const IndexedFile& file = index.folders.entryOf(candidate.folder).largeFiles[candidate.file];
        largest.push_back({.url = folder->second / file.name,
                           .logicalSize = file.logicalSize,
                           .allocatedSize = file.allocatedSize,
                           .modifiedAt = file.modifiedAt});
    }
    return largest;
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

const FolderEntry* StorageIndex::entryAt(const Path& path) const {
    const Node node = findFolder(path);
    return node != IndexedFolders::none && folders.hasEntry(node) ? &folders.entryOf(node) : nullptr;
}

StorageScanResult StorageIndex::scanResult(std::size_t treeLimit, std::size_t treeDepth,
                                           std::size_t largestLimit) const {
    return {.breakdown = breakdownOf(*this),
            .trees = treesOf(*this, treeLimit, treeDepth),
            .largest = largestFilesOf(*this, largestLimit)};
}

} // namespace pebblenix
