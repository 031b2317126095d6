#include "scanner/FolderSizeAccumulator.h"

#include <algorithm>
#include <limits>

namespace pebblenix {
namespace {

/// Whether a folder's own totals put it in a tree.
bool isRecorded(const CategoryUsage& own) {
    return own.bytes >= 1 || own.count >= 1;
}

} // namespace

FolderSizeAccumulator::FolderSizeAccumulator(Path root) : root_(std::move(root)) {
    folders_.push_back({.name = root_.string()});
    byPath_.emplace(root_, 0);
}

FolderSizeAccumulator::FolderSizeAccumulator(const IndexedFolders& folders, IndexedFolders::Node root,
                                             Path rootPath)
    : FolderSizeAccumulator(std::move(rootPath)) {
    using Node = IndexedFolders::Node;
    constexpr std::size_t outside = std::numeric_limits<std::size_t>::max();
    const auto ownOf = [&](Node node) {
        return folders.hasEntry(node) ? folders.entryOf(node).usage.total() : CategoryUsage();
    };
    // A node's number is higher than its parent's: going up the numbers meets the folders in the root before
    // those in them, and going down, each after all below it.
    std::vector<bool> isBelowRoot(folders.end());
    isBelowRoot[root] = true;
    for (Node node = root + 1; node < folders.end(); ++node)
        isBelowRoot[node] = folders.contains(node) && folders.parent(node) != IndexedFolders::none &&
                            isBelowRoot[folders.parent(node)];
    std::vector<bool> isShown(folders.end());
    for (Node node = folders.end(); node-- > root + 1;) {
        if (!isBelowRoot[node])
            continue;
        isShown[node] = isShown[node] || isRecorded(ownOf(node));
        if (isShown[node])
            isShown[folders.parent(node)] = true;
    }
    std::vector<std::size_t> numbers(folders.end(), outside);
    numbers[root] = 0;
    if (isRecorded(ownOf(root)))
        folders_[0].own = ownOf(root);
    for (Node node = root + 1; node < folders.end(); ++node) {
        if (isShown[node]) {
            numbers[node] = addFolder(numbers[folders.parent(node)], std::string(folders.name(node)));
            folders_[numbers[node]].own = ownOf(node);
        }
    }
}

void FolderSizeAccumulator::add(const ScannedFile& file) {
    if (!file.isHardLinkDuplicate)
        add(file.parent(), {.bytes = file.allocatedSize, .count = 1});
}

void FolderSizeAccumulator::add(const Path& folder, const CategoryUsage& own) {
    if (!isRecorded(own) || !folder.liesIn(root_))
        return;
    folders_[folderAt(folder)].own += own;
}

std::size_t FolderSizeAccumulator::folderAt(const Path& path) {
    if (const auto known = byPath_.find(path); known != byPath_.end())
        return known->second;
    const std::size_t parent = folderAt(path.parent());
    const std::size_t folder = addFolder(parent, std::string(path.name()));
    byPath_.emplace(path, folder);
    return folder;
}

std::size_t FolderSizeAccumulator::addFolder(std::size_t parent, std::string name) {
    folders_.push_back({.name = std::move(name), .parent = parent});
    folders_[parent].children.push_back(folders_.size() - 1);
    return folders_.size() - 1;
}

DirectoryNode FolderSizeAccumulator::tree(std::optional<std::size_t> childLimit,
                                          std::optional<std::size_t> maxDepth) const {
    constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();
    return node(0, root_, totals(), childLimit.value_or(unlimited), maxDepth.value_or(unlimited));
}

FolderSizeAccumulator::Totals FolderSizeAccumulator::totals() const {
    // Each folder's number is higher than its parent's, so going down the numbers meets a folder after all
    // below it.
    Totals totals(folders_.size());
    for (std::size_t folder = folders_.size(); folder-- > 0;) {
        totals[folder] += folders_[folder].own;
        if (folder > 0)
            totals[folders_[folder].parent] += totals[folder];
    }
    return totals;
}

DirectoryNode FolderSizeAccumulator::node(std::size_t folder, Path url, const Totals& totals,
                                          std::size_t childLimit, std::size_t levelsLeft) const {
    const CategoryUsage& total = totals[folder];
    DirectoryNode result{.url = std::move(url), .totalBytes = total.bytes, .fileCount = total.count};
    result.name = std::string(result.url.name());
    if (levelsLeft == 0)
        return result;

    // Ties go by name, which among siblings is the order of their paths, so that the tree does not depend on
    // the order in which folders were met.
    std::vector<std::size_t> children = folders_[folder].children;
    std::ranges::sort(children, [&](std::size_t a, std::size_t b) {
        const std::int64_t aBytes = totals[a].bytes;
        const std::int64_t bBytes = totals[b].bytes;
        return aBytes != bBytes ? aBytes > bBytes : folders_[a].name < folders_[b].name;
    });
    CategoryUsage folded;
    for (const std::size_t child : children) {
        if (result.children.size() < childLimit)
            result.children.push_back(
                node(child, result.url / folders_[child].name, totals, childLimit, levelsLeft - 1));
        else
            folded += totals[child];
    }
    if (children.size() > childLimit)
        result.children.push_back(
            {.url = result.url,
             .totalBytes = folded.bytes,
             .fileCount = folded.count,
             .remainderCount = static_cast<std::int64_t>(children.size() - childLimit)});
    return result;
}

DirectoryNode FolderSizeAggregator::tree(const Path& root, const std::vector<ScannedFile>& files) {
    FolderSizeAccumulator accumulator(root);
    for (const ScannedFile& file : files)
        accumulator.add(file);
    return accumulator.tree(std::nullopt, std::nullopt);
}

} // namespace pebblenix
