#pragma once

#include "scanner/StorageScanning.h"

namespace pebblenix {

/// Measures the roots one after another, each with several walks at once.
class StorageScanner final : public IndexedStorageScanning {
public:
    static constexpr std::size_t defaultTreeLimit = 10;
    static constexpr std::size_t defaultTreeDepth = 6;
    static constexpr std::size_t defaultLargestLimit = 2000;
    static constexpr std::size_t defaultConcurrency = 6;

    StorageScanResult scan(const std::vector<Path>& roots, const std::optional<Path>& downloadsRoot,
                           const ScanProgress& progress, const std::stop_token& stop) const override;
    StorageIndex scanIndex(const std::vector<Path>& roots, const std::optional<Path>& downloadsRoot,
                           const ScanProgress& progress, const std::stop_token& stop) const override;

    /// The roots of the index that a scan makes: standardised, without repeats and nested ones.
    static std::vector<Path> normalizedRoots(const std::vector<Path>& roots);
    /// The result of `index` within the default limits.
    static StorageScanResult defaultResult(const StorageIndex& index);
};

} // namespace pebblenix
