#pragma once

#include "scanner/DuplicateSelection.h"

namespace pebblenix {

/// What a smart clean found, and what of it is ticked.
struct SmartCleanChoice {
    /// With the safe caches ticked, and all files but the first of each group.
    static SmartCleanChoice proposed(std::vector<CleanupCandidate> caches,
                                     std::vector<DuplicateGroup> groups);

    /// Never a protected one.
    std::vector<CleanupCandidate> selectedCaches() const;
    /// Takes out the items that are gone.
    void remove(const std::unordered_set<Path>& urls);

    std::vector<CleanupCandidate> caches;
    std::set<Path> cacheSelection;
    DuplicateSelection duplicates;
    bool permanentDuplicates = false;
};

struct SmartCleanPlan {
    /// The caches first, then the duplicates group by group.
    TrashPlan plan;
    /// The ticked duplicates that are left out, since they are not proved to be copies of a file that stays.
    std::int64_t changedSinceScan = 0;
};

/// Safe caches are deleted at once and those under review go to the Trash. Reads every ticked duplicate
/// and its keeper in full, so keep it off the main thread. Never throws; a stop leaves out what is unread.
SmartCleanPlan makePlan(const SmartCleanChoice& choice, const DuplicateFinder& finder,
                        const std::stop_token& stop = {});

} // namespace pebblenix
