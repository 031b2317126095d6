#pragma once

#include "core/trash/TrashPlan.h"

namespace pebblenix {

/// Sees to it, through one run, that no duplicate group loses its last copy.
class GroupGuards {
public:
    /// `plan` must outlive this.
    explicit GroupGuards(const TrashPlan& plan);

    /// Looks at the item's keeper as it is now. Once a keeper has changed, its group stays blocked.
    bool allowRemoving(const CleanupCandidate& item);

private:
    const TrashPlan& plan_;
    std::set<std::string> blocked_;
};

} // namespace pebblenix
