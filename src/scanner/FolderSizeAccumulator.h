#pragma once

#include "core/ScannedFile.h"
#include "scanner/DirectoryNode.h"
#include "scanner/StorageBreakdown.h"

#include <unordered_map>

namespace pebblenix {

/// Rolls what folders hold directly up into a tree. Folders outside the root are ignored.
class FolderSizeAccumulator {
public:
    explicit FolderSizeAccumulator(Path root);
    FolderSizeAccumulator(const FolderSizeAccumulator&) = delete;
    FolderSizeAccumulator& operator=(const FolderSizeAccumulator&) = delete;

    void add(const ScannedFile& file);
    /// A folder with neither bytes nor files is not recorded.
    void add(const Path& folder, const CategoryUsage& own);

    /// The children beyond `childLimit` fold into one remainder, and nodes at `maxDepth` (the root is at 0)
    /// have none. The totals do not depend on the limits.
    DirectoryNode tree(std::optional<std::size_t> childLimit, std::optional<std::size_t> maxDepth) const;

private:
    struct Folder {
        const Path* path = nullptr;
        Folder* parent = nullptr;
        std::vector<const Folder*> children;
        /// Its place among the folders, in the order in which they were met.
        std::size_t number = 0;
        /// Of the folder alone.
        CategoryUsage own;
    };
    /// Of each folder and all below it, by its number.
    using Totals = std::vector<CategoryUsage>;

    Folder& folderAt(const Path& path);
    /// Summed once for the whole tree, so that a deep folder's files are not added to every folder above.
    Totals totals() const;
    static DirectoryNode node(const Folder& folder, const Totals& totals, std::size_t childLimit,
                              std::size_t levelsLeft);

    Path root_;
    std::unordered_map<Path, Folder, PathEndHash> folders_;
};

/// Makes a tree without limits straight from scanned files, without an index.
struct FolderSizeAggregator {
    static DirectoryNode tree(const Path& root, const std::vector<ScannedFile>& files);
};

} // namespace pebblenix
