#pragma once

#include "core/PathPolicy.h"
#include "core/PermanentDeleter.h"
#include "core/trash/JournaledRun.h"
#include "core/trash/Trasher.h"
#include "maintenance/apps/AppRemovalPlan.h"

#include <memory>
#include <set>

namespace pebblenix {

/// Uninstalls one application. Its journal is that of any other run, so `restore` undoes it.
struct AppRemovalExecutor {
    std::shared_ptr<const Trasher> trasher;
    /// For the leftovers alone: the bundle has checks of its own.
    PathPolicy leftoverPolicy;
    /// The bundle must lie directly in one of these.
    std::vector<Path> applicationRoots;
    std::optional<std::string> selfBundleID;
    Path logDirectory;
    /// Asked before every item, on the run's thread.
    std::function<std::set<std::string>()> runningBundleIDs = [] { return std::set<std::string>(); };
    std::function<Date()> now = currentDate;
    /// Without one, the run deletes nothing permanently.
    std::shared_ptr<const Deleter> deleter;

    /// Returns one record for the bundle and one for every leftover, or throws `TrashError`. It cannot be
    /// stopped. `progress` is called on the caller's thread, at the start and for every record.
    TrashRunReport execute(const AppRemovalPlan& plan, bool approved,
                           const TrashProgressCallback& progress = {}) const;
};

} // namespace pebblenix
