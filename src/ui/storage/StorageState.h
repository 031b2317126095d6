#pragma once

#include "scanner/StorageScanResult.h"
#include "ui/storage/StorageScope.h"

#include <memory>

namespace pebblenix {

/// Where the storage measurement stands. Copies share the result.
struct StorageState {
    enum class Kind { idle, scanning, done, failed };

    Kind kind = Kind::idle;
    /// Only while `scanning`.
    std::int64_t filesSeen = 0;
    /// Null unless `done`.
    std::shared_ptr<const StorageScanResult> result;
    /// What `result` covers.
    StorageScope scope;
    /// Why it `failed`.
    std::string message;
};

} // namespace pebblenix
