#pragma once

#include "maintenance/leftovers/AppLeftover.h"

namespace pebblenix {

/// The leftovers of one application that is no longer installed.
struct OrphanApp {
    /// As spelled on the disk. It identifies the group.
    std::string bundleID;
    /// Sorted by path.
    std::vector<AppLeftover> leftovers;

    std::string displayName() const;
    /// The most cautious tier among the leftovers; protected when there is none.
    AppLeftoverTier tier() const;
    bool isSelectable() const { return tier() != AppLeftoverTier::protectedItem; }
    std::int64_t totalBytes() const;
    bool hasUnmeasured() const;
    /// Ends in "+" when a part is unmeasured, and is "—" when nothing else is known.
    std::string sizeText() const;

    bool operator==(const OrphanApp&) const = default;
};

} // namespace pebblenix
