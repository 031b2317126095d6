#pragma once

#include "core/CleanupCandidate.h"

#include <map>

namespace pebblenix {

/// Protects the copy of a duplicate group that must stay.
struct GroupGuard {
    /// The keeper included.
    std::size_t memberCount = 0;
    Path keeper;
    FileFingerprint keeperFingerprint;

    bool operator==(const GroupGuard&) const = default;
};

/// What one run removes, in order.
struct TrashPlan {
    std::vector<CleanupCandidate> items;
    /// By the items' `groupID`.
    std::map<std::string, GroupGuard> groups;
};

inline TrashPlan markedPermanent(TrashPlan plan) {
    for (CleanupCandidate& item : plan.items)
        item = item.withDisposal(Disposal::permanent);
    return plan;
}

} // namespace pebblenix
