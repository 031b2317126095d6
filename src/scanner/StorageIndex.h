#pragma once

#include "scanner/FileChangeFeed.h"
#include "scanner/StorageScanResult.h"

#include <map>

namespace pebblenix {

struct IndexedFile {
    std::string name;
    std::int64_t logicalSize = 0;
    std::int64_t allocatedSize = 0;
    std::optional<Date> modifiedAt;

    bool operator==(const IndexedFile&) const = default;
};

/// What one folder holds directly.
struct FolderEntry {
    /// The allocated size from which a file is kept by name.
    static constexpr std::int64_t largeFileThreshold = 1'000'000;

    UsageByCategory usage;
    std::vector<IndexedFile> largeFiles;
    /// The entries that could not be read.
    std::int64_t skipped = 0;

    /// A hard-link duplicate changes nothing.
    void record(const FolderFile& file, StorageCategory category);

    bool operator==(const FolderEntry&) const = default;
};

/// One measurement, folder by folder.
struct StorageIndex {
    static constexpr std::int64_t currentVersion = 1;

    std::int64_t version = currentVersion;
    /// Distinct, and none inside another.
    std::vector<Path> roots;
    std::optional<Path> downloadsRoot;
    /// A folder with no file anywhere below it need not have an entry.
    std::map<Path, FolderEntry> folders;
    std::int64_t unreadableRoots = 0;
    /// From where on the change feed tells what this index lacks.
    std::optional<FileChangePosition> position;
    Date updatedAt;

    /// Null when `path` lies in no root.
    const Path* rootContaining(const Path& path) const;

    /// The screens pass the defaults of `StorageScanner`.
    StorageScanResult scanResult(std::size_t treeLimit, std::size_t treeDepth,
                                 std::size_t largestLimit) const;

    bool operator==(const StorageIndex&) const = default;
};

} // namespace pebblenix
