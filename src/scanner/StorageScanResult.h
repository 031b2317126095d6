#pragma once

#include "core/ScannedFile.h"
#include "scanner/DirectoryNode.h"
#include "scanner/StorageBreakdown.h"

namespace pebblenix {

/// A measurement as the screens use it.
struct StorageScanResult {
    StorageBreakdown breakdown;
    /// One for each root that could be read, in the order of the roots.
    std::vector<DirectoryNode> trees;
    /// By allocated size, largest first.
    std::vector<ScannedFile> largest;

    bool operator==(const StorageScanResult&) const = default;
};

} // namespace pebblenix
