#pragma once

#include "core/VolumeInfo.h"
#include "scanner/StorageIndexStore.h"
#include "scanner/StorageScanner.h"
#include "ui/storage/StorageScope.h"

#include <memory>

namespace pebblenix {

struct StorageMeasurement {
    std::shared_ptr<const StorageScanResult> result;
    /// The one that holds the scope's first root.
    std::optional<VolumeInfo> volume;
    Date updatedAt;
};

struct StorageOutcome {
    /// Nothing when there is none newer than what is shown.
    std::optional<StorageMeasurement> measurement;
    /// Empty when all went well.
    std::string notice;
};

/// The slow side of the storage model: scanning, and keeping the saved index. Usable from any thread.
struct StorageMeasurer {
    std::shared_ptr<const IndexedStorageScanning> scanner = std::make_shared<StorageScanner>();
    /// Without one, nothing is kept between runs.
    std::optional<StorageIndexStore> indexStore;
    /// Without one, a saved index cannot be brought up to date.
    std::shared_ptr<const FileChangeFeed> changeFeed;
    std::shared_ptr<const VolumeProviding> volumes = std::make_shared<SystemVolumeProvider>();

    /// Scans and saves. A failed save costs only a notice, since a full disk is when the result is needed
    /// most. Throws `StorageScanError` and `Cancelled`.
    StorageOutcome measure(const StorageScope& scope, const ScanProgress& progress,
                           const std::stop_token& stop) const;

    /// Hands the saved measurement of `scope`, if there is one, to `loaded`; then brings it up to date and
    /// saves it. Throws `Cancelled`.
    StorageOutcome restore(const StorageScope& scope,
                           const std::function<void(const StorageMeasurement&)>& loaded,
                           const std::stop_token& stop) const;

private:
    StorageOutcome keep(const StorageIndex& index, const std::stop_token& stop) const;
    StorageMeasurement measurementOf(const StorageIndex& index) const;
    std::optional<VolumeInfo> volumeOf(const StorageIndex& index) const;
    std::optional<FileChangePosition> currentPosition(const std::vector<Path>& roots) const;
};

} // namespace pebblenix
