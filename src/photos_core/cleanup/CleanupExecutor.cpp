#include "photos_core/cleanup/CleanupExecutor.h"

#include "core/RemovalUnderWay.h"
#include "platform/FileError.h"

namespace pebblenix {
namespace {

DeletionOutcome deleteWith(const PhotoDeleting& deleter, const std::vector<PhotoAssetInfo>& assets) {
    try {
        return deleter.deleteAssets(assets);
    } catch (const std::exception& error) {
        return {.failureReason = error.what()};
    }
}

} // namespace

CleanupReport CleanupExecutor::execute(const CleanupPlan& plan, const UserApproval& approval,
                                       const std::function<Date()>& now) const {
    const std::vector<PhotoAssetInfo> admitted = CleanupGate::admit(plan, approval);
    const RemovalUnderWay underWay;
    CleanupReport report{.planID = plan.id, .requestedAt = now()};

    if (!admitted.empty()) {
        try {
            journal.save(
                CleanupIntent{.planID = plan.id, .requestedAt = report.requestedAt, .targets = plan.targets});
        } catch (const FileError&) {
            throw CleanupError(CleanupError::Kind::journalUnavailable);
        }
        const DeletionOutcome outcome = deleteWith(*deleter, admitted);
        for (const PhotoAssetID& id : plan.targets)
            report.results[id] =
                outcome.deleted.contains(id) ? CleanupResult::deleted : CleanupResult::failed;
        report.failureReason = outcome.failureReason;
    }

    report.completedAt = now();
    try {
        journal.save(report);
    } catch (const FileError&) {
        // The intent stays pending, so the next load reconciles it.
    }
    return report;
}

} // namespace pebblenix
