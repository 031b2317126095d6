#include "scanner/StorageIndex.h"

#include "platform/ByteSum.h"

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

/// What every folder holds with all below it, summed once from below, so that a deep folder's files are not
/// added to every folder above it.
class FolderTotals {
public:
    explicit FolderTotals(const IndexedFolders& folders) : folders_(folders), totals_(folders.end()) {
        shown_.resize(folders.end());
        children_.resize(folders.end());
        // A number is higher than its parent's, so going down the numbers meets a folder after all below it.
        for (Node node = folders.end(); node-- > 0;) {
            if (!folders.contains(node))
                continue;
            if (folders.hasEntry(node)) {
                const CategoryUsage own = folders.entryOf(node).usage.total();
                // A folder with neither bytes nor files counts only for what lies below it.
                if (own.bytes >= 1 || own.count >= 1) {
                    totals_[node] += own;
                    shown_[node] = true;
                }
            }
            const Node parent = folders.parent(node);
            if (shown_[node] && parent != IndexedFolders::none) {
                totals_[parent] += totals_[node];
                shown_[parent] = true;
                children_[parent].push_back(node);
            }
        }
    }

    /// The children beyond `childLimit` fold into one remainder, and nodes `levelsLeft` deep have none.
    DirectoryNode tree(Node node, Path url, std::size_t childLimit, std::size_t levelsLeft) const {
        const CategoryUsage& total = totals_[node];
        DirectoryNode result{.url = std::move(url), .totalBytes = total.bytes, .fileCount = total.count};
        result.name = std::string(result.url.name());
        if (levelsLeft == 0)
            return result;

        // Ties go by name, as by path, so that the tree does not depend on the order in which folders were
        // met.
        std::vector<Node> children = children_[node];
        std::ranges::sort(children, [&](Node a, Node b) {
            const std::int64_t aBytes = totals_[a].bytes;
            const std::int64_t bBytes = totals_[b].bytes;
            return aBytes != bBytes ? aBytes > bBytes : folders_.name(a) < folders_.name(b);
        });
        CategoryUsage folded;
        for (const Node child : children) {
            if (result.children.size() < childLimit)
                result.children.push_back(
                    tree(child, result.url / folders_.name(child), childLimit, levelsLeft - 1));
            else
                folded += totals_[child];
        }
        if (children.size() > childLimit)
            result.children.push_back(
                {.url = result.url,
                 .totalBytes = folded.bytes,
                 .fileCount = folded.count,
                 .remainderCount = static_cast<std::int64_t>(children.size() - childLimit)});
        return result;
    }

private:
    const IndexedFolders& folders_;
    std::vector<CategoryUsage> totals_;
    /// Whether a folder or one below it holds bytes or files, which puts it in a tree.
    std::vector<bool> shown_;
    std::vector<std::vector<Node>> children_;
};

std::vector<DirectoryNode> treesOf(const StorageIndex& index, std::size_t childLimit, std::size_t maxDepth) {
    std::vector<DirectoryNode> trees;
    std::optional<FolderTotals> totals;
    for (const Path& root : index.roots) {
        const Node top = index.folders.findTop(root);
        if (top == IndexedFolders::none || !index.folders.hasEntry(top))
            continue;
        if (!totals)
            totals.emplace(index.folders);
        trees.push_back(totals->tree(top, root, childLimit, maxDepth));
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
