#include "photos_core/cleanup/CleanupExecutor.h"

#include "core/RemovalUnderWay.h"
#include "photos_core/backup/BackupAuditor.h"
#include "platform/FileError.h"

namespace pebblenix {
namespace {

void requireCopies(const CleanupPlan& plan) {
    if (!plan.backup)
        return;
    const BackupJob audited = BackupAuditor::audit(*plan.backup, plan.backup->destinationPath);
    for (const BackupItem& item : audited.items) {
        if (!item.isVerified())
            throw std::runtime_error(item.error.value_or(""));
    }
}

DeletionOutcome deleteWith(const PhotoDeleting& deleter, const std::vector<PhotoAssetInfo>& assets,
                           const CleanupPlan& plan) {
    try {
        return deleter.deleteAssets(assets, [&] { requireCopies(plan); });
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
        const DeletionOutcome outcome = deleteWith(*deleter, admitted, plan);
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
