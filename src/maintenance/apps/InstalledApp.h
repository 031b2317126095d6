#pragma once

#include "platform/Path.h"

#include <cstdint>
#include <optional>

namespace pebblenix {

/// One application bundle. The identifier and the name are the bundle's own words and may hold anything.
struct InstalledApp {
    /// Unique within one listing. "path:" and the bundle's path when the bundle states none.
    std::string bundleID;
    std::string name;
    /// Of the first copy found.
    Path url;
    std::optional<std::string> version;
    std::int64_t bundleBytes = 0;
    /// Further bundles with the same identifier.
    std::int64_t extraCopies = 0;
    bool hasBundleID = true;

    bool operator==(const InstalledApp&) const = default;
};

} // namespace pebblenix
