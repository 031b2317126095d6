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
    folderAt(folder).own += own;
}

FolderSizeAccumulator::Folder& FolderSizeAccumulator::folderAt(const Path& path) {
    const auto [place, isNew] = folders_.try_emplace(path);
    Folder& folder = place->second;
    if (isNew) {
        folder.path = &place->first;
        folder.number = folders_.size() - 1;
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
    return node(folders_.at(root_), totals(), childLimit.value_or(unlimited), maxDepth.value_or(unlimited));
}

FolderSizeAccumulator::Totals FolderSizeAccumulator::totals() const {
    // Parents before their children, and so, read backwards, each folder after all below it.
    std::vector<const Folder*> folders{&folders_.at(root_)};
    for (std::size_t next = 0; next < folders.size(); ++next)
        std::ranges::copy(folders[next]->children, std::back_inserter(folders));
    Totals totals(folders_.size());
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
        totals[(*folder)->number] += (*folder)->own;
        if ((*folder)->parent)
            totals[(*folder)->parent->number] += totals[(*folder)->number];
    }
    return totals;
}

DirectoryNode FolderSizeAccumulator::node(const Folder& folder, const Totals& totals, std::size_t childLimit,
                                          std::size_t levelsLeft) {
    const Path& path = *folder.path;
    const CategoryUsage& total = totals[folder.number];
    DirectoryNode result{
        .url = path, .name = std::string(path.name()), .totalBytes = total.bytes, .fileCount = total.count};
    if (levelsLeft == 0)
        return result;

    // Ties go by path, so that the tree does not depend on the order in which folders were met.
    std::vector<const Folder*> children = folder.children;
    std::ranges::sort(children, [&](const Folder* a, const Folder* b) {
        const std::int64_t aBytes = totals[a->number].bytes;
        const std::int64_t bBytes = totals[b->number].bytes;
        return aBytes != bBytes ? aBytes > bBytes : *a->path < *b->path;
    });
    CategoryUsage folded;
    for (const Folder* child : children) {
        if (result.children.size() < childLimit)
            result.children.push_back(node(*child, totals, childLimit, levelsLeft - 1));
        else
            folded += totals[child->number];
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
