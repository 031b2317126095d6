#pragma once

#include "platform/Path.h"

#include <optional>

namespace pebblenix {

struct PolicyDecision {
    /// The Korean reason; nothing when the item is allowed.
    std::optional<std::string> denial;

    bool isAllowed() const { return !denial; }
    bool operator==(const PolicyDecision&) const = default;
};

/// The gate that every item passes before it is removed.
struct PathPolicy {
    /// An item must lie strictly below one of these.
    std::vector<Path> allowedRoots;
    /// An item must not be or lie below one of these.
    std::vector<Path> deniedRoots;

    /// Reads the disk, so the answer is only as fresh as the call. Every failure is a denial.
    PolicyDecision evaluate(const Path& url) const;
    /// The allowed root below which `evaluate` looks for `url`, as given; nothing when there is none.
    std::optional<Path> allowedRootOf(const Path& url) const;

    static std::vector<Path> defaultDeniedRoots();
    /// Judges by the components' extensions alone.
    static bool isInsidePackage(const Path& url);
};

} // namespace pebblenix
