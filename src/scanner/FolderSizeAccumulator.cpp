#include "scanner/FolderSizeAccumulator.h"

#include <algorithm>
#include <limits>

namespace pebblenix {

FolderSizeAccumulator::FolderSizeAccumulator(Path root) : root_(std::move(root)) {
    folderAt(root_);
}

void FolderSizeAccumulator::add(const ScannedFile& file) {
    if (!file.isHardLinkDuplicate)
        add(file.parent(), {.bytes = file.allocatedSize, .count = 1});
}

void FolderSizeAccumulator::add(const Path& folder, const CategoryUsage& own) {
    if ((own.bytes < 1 && own.count < 1) || !folder.liesIn(root_))
        return;
    for (Folder* holder = &folderAt(folder); holder; holder = holder->parent)
        holder->total += own;
}

FolderSizeAccumulator::Folder& FolderSizeAccumulator::folderAt(const Path& path) {
    const auto [place, isNew] = folders_.try_emplace(path);
    Folder& folder = place->second;
    if (isNew) {
        folder.path = &place->first;
        if (path.liesBelow(root_)) {
            folder.parent = &folderAt(path.parent());
            folder.parent->children.push_back(&folder);
        }
    }
    return folder;
}

DirectoryNode FolderSizeAccumulator::tree(std::optional<std::size_t> childLimit,
                                          std::optional<std::size_t> maxDepth) const {
    constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();
    return node(folders_.at(root_), childLimit.value_or(unlimited), maxDepth.value_or(unlimited));
}

DirectoryNode FolderSizeAccumulator::node(const Folder& folder, std::size_t childLimit,
                                          std::size_t levelsLeft) {
    const Path& path = *folder.path;
    DirectoryNode result{.url = path,
                         .name = std::string(path.name()),
                         .totalBytes = folder.total.bytes,
                         .fileCount = folder.total.count};
    if (levelsLeft == 0)
        return result;

    // Ties go by path, so that the tree does not depend on the order in which folders were met.
    std::vector<const Folder*> children = folder.children;
    std::ranges::sort(children, [](const Folder* a, const Folder* b) {
        return a->total.bytes != b->total.bytes ? a->total.bytes > b->total.bytes : *a->path < *b->path;
    });
    CategoryUsage folded;
    for (const Folder* child : children) {
        if (result.children.size() < childLimit)
            result.children.push_back(node(*child, childLimit, levelsLeft - 1));
        else
            folded += child->total;
    }
    if (children.size() > childLimit)
        result.children.push_back(
            {.url = path,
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
