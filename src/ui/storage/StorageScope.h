#pragma once

#include "platform/Path.h"

#include <optional>

namespace pebblenix {

/// What a storage measurement covers.
struct StorageScope {
    std::vector<Path> roots;
    std::optional<Path> downloadsRoot;
    /// Whether the measurement stands for its whole volume, so that the rest can be estimated.
    bool representsVolume = false;
    std::string label;

    bool operator==(const StorageScope&) const = default;
};

} // namespace pebblenix
