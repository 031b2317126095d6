#pragma once

#include "scanner/FileChangeFeed.h"
#include "scanner/IndexedFolders.h"
#include "scanner/StorageScanResult.h"

namespace pebblenix {

/// One measurement, folder by folder.
struct StorageIndex {
    static constexpr std::int64_t currentVersion = 1;

    std::int64_t version = currentVersion;
    /// Distinct, and none inside another.
    std::vector<Path> roots;
    std::optional<Path> downloadsRoot;
    /// Each below its root; one that lies in no root is a top of its own. A folder with no file anywhere
    /// below it need not have an entry.
    IndexedFolders folders;
    std::int64_t unreadableRoots = 0;
    /// From where on the change feed tells what this index lacks.
    std::optional<FileChangePosition> position;
    Date updatedAt;

    /// Null when `path` lies in no root.
    const Path* rootContaining(const Path& path) const;
    /// The node of the folder `path`, made with those on the way when it is missing.
    IndexedFolders::Node placeFolder(const Path& path) { return folders.place(rootContaining(path), path); }
    IndexedFolders::Node findFolder(const Path& path) const {
        return folders.find(rootContaining(path), path);
    }
    /// The entry of the folder `path`, if it has one.
    const FolderEntry* entryAt(const Path& path) const;

    /// The screens pass the defaults of `StorageScanner`.
    StorageScanResult scanResult(std::size_t treeLimit, std::size_t treeDepth,
                                 std::size_t largestLimit) const;

    bool operator==(const StorageIndex&) const = default;
};

} // namespace pebblenix
