#pragma once

#include "core/PathPolicy.h"
#include "core/PermanentDeleter.h"
#include "core/trash/JournaledRun.h"
#include "core/trash/TrashPlan.h"
#include "core/trash/Trasher.h"

#include <memory>

namespace pebblenix {

/// The one road by which files are removed. It writes the journal first, checks every item again just
/// before acting on it, and keeps nothing between runs.
struct TrashExecutor {
    std::shared_ptr<const Trasher> trasher;
    PathPolicy policy;
    Path logDirectory;
    /// Asked once a run, on the run's thread.
    std::function<std::set<std::string>()> runningBundleIDs = [] { return std::set<std::string>(); };
    /// Without one, the run deletes nothing permanently.
    std::shared_ptr<const Deleter> deleter;
    std::function<Date()> now = currentDate;
    std::optional<CleanupSource> source;
    /// In seconds.
    double progressInterval = 0.1;

    /// Returns one record for every item, in plan order, or throws `TrashError`. It cannot be stopped:
    /// once the journal is written, every item is decided. `progress` is called on the caller's thread.
    TrashRunReport execute(const TrashPlan& plan, bool approved,
                           const TrashProgressCallback& progress = {}) const;
    /// `execute` inside the background-activity guard; this is what screens call.
    TrashRunReport withActivity(const TrashPlan& plan, bool approved,
                                const TrashProgressCallback& progress = {}) const;

    /// The words for a failed move to the Trash.
    static std::string failureMessage(const std::exception& error);
};

} // namespace pebblenix
