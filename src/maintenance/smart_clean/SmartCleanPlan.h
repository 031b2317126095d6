#pragma once

#include "core/trash/TrashPlan.h"
#include "scanner/DuplicateFinder.h"

namespace pebblenix {

/// What a smart clean found, and what of it is ticked.
struct SmartCleanChoice {
    std::vector<CleanupCandidate> caches;
    std::set<Path> cacheSelection;
    std::vector<DuplicateGroup> groups;
    std::set<Path> duplicateSelection;
    bool permanentDuplicates = false;
};

struct SmartCleanPlan {
    /// The caches first, then the duplicates group by group.
    TrashPlan plan;
    /// The ticked duplicates that are left out, since they are not proved to be copies of a file that stays.
    std::int64_t changedSinceScan = 0;
};

/// The safe caches.
std::set<Path> defaultCacheSelection(const std::vector<CleanupCandidate>& caches);
/// All files but the first of each group.
std::set<Path> defaultDuplicateSelection(const std::vector<DuplicateGroup>& groups);

/// Safe caches are deleted at once and those under review go to the Trash. Reads every ticked duplicate
/// and its keeper in full, so keep it off the main thread. Never throws; a stop leaves out what is unread.
SmartCleanPlan makePlan(const SmartCleanChoice& choice, const DuplicateFinder& finder,
                        const std::stop_token& stop = {});

} // namespace pebblenix
