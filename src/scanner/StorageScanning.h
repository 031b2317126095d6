#pragma once

#include "scanner/StorageIndex.h"

#include <functional>
#include <stdexcept>

namespace pebblenix {

/// None of the roots of a measurement could be read.
struct StorageScanError : std::runtime_error {
    StorageScanError() : std::runtime_error("폴더를 열 수 없습니다.") {}
};

/// Hears the number of files seen so far, on the scanning thread. May be empty.
using ScanProgress = std::function<void(std::int64_t filesSeen)>;

/// Callable from any thread. A measurement throws `StorageScanError` or, after a stop, `Cancelled`.
class StorageScanning {
public:
    virtual ~StorageScanning() = default;
    virtual StorageScanResult scan(const std::vector<Path>& roots, const std::optional<Path>& downloadsRoot,
                                   const ScanProgress& progress, const std::stop_token& stop) const = 0;
};

class IndexedStorageScanning : public StorageScanning {
public:
    /// The index is dated with the start of the scan and has no position.
    virtual StorageIndex scanIndex(const std::vector<Path>& roots, const std::optional<Path>& downloadsRoot,
                                   const ScanProgress& progress, const std::stop_token& stop) const = 0;
};

} // namespace pebblenix
