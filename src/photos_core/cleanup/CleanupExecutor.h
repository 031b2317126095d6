#pragma once

#include "photos_core/cleanup/CleanupGate.h"
#include "photos_core/cleanup/PhotoDeleting.h"
#include "photos_core/journal/JournalStore.h"

#include <functional>
#include <memory>

namespace pebblenix {

/// The one road by which photos are deleted.
struct CleanupExecutor {
    std::shared_ptr<const PhotoDeleting> deleter;
    JournalStore journal;

    /// Journals the intent, deletes, journals the report and returns it. Throws `CleanupError`. It blocks
    /// while the deleter asks the user; if a copy that the plan relies on is lost by then, all targets fail.
    CleanupReport execute(const CleanupPlan& plan, const UserApproval& approval,
                          const std::function<Date()>& now = currentDate) const;
};

} // namespace pebblenix
