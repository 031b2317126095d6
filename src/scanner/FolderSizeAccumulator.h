#pragma once

#include "core/ScannedFile.h"
#include "scanner/DirectoryNode.h"
#include "scanner/IndexedFolders.h"

#include <unordered_map>

namespace pebblenix {

/// Rolls what folders hold directly up into a tree. Folders outside the root are ignored.
class FolderSizeAccumulator {
public:
    explicit FolderSizeAccumulator(Path root);
    /// The folders of an index below its top `root`, whose path is `rootPath`, taken by their names alone, so
    /// that deep folders cost no more than their names.
    FolderSizeAccumulator(const IndexedFolders& folders, IndexedFolders::Node root, Path rootPath);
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
        /// The root's is its path.
        std::string name;
        /// Lower than the folder's own number; the root, which is 0, has none.
        std::size_t parent = 0;
        std::vector<std::size_t> children;
        /// Of the folder alone.
        CategoryUsage own;
    };
    /// Of each folder and all below it, by its number.
    using Totals = std::vector<CategoryUsage>;

    std::size_t folderAt(const Path& path);
    std::size_t addFolder(std::size_t parent, std::string name);
    /// Summed once for the whole tree, so that a deep folder's files are not added to every folder above.
    Totals totals() const;
    DirectoryNode node(std::size_t folder, Path url, const Totals& totals, std::size_t childLimit,
                       std::size_t levelsLeft) const;

    Path root_;
    std::vector<Folder> folders_;
    /// The folders added by their paths.
    std::unordered_map<Path, std::size_t, PathEndHash> byPath_;
};

/// Makes a tree without limits straight from scanned files, without an index.
struct FolderSizeAggregator {
    static DirectoryNode tree(const Path& root, const std::vector<ScannedFile>& files);
};

} // namespace pebblenix
