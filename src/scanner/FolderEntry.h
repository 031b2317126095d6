#pragma once

#include "core/ScannedFile.h"
#include "scanner/StorageBreakdown.h"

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

} // namespace pebblenix
