#include "ui/backup/BackupReadiness.h"

namespace pebblenix {

BackupReadiness backupReadiness(const BackupScope& scope, const BackupScopeSummary& summary,
                                const std::optional<Path>& destination, const BackupPlan* plan) {
    if (scope.isInvalidPeriod())
        return BackupReadiness::invalidPeriod;
    if (summary.isEmpty())
        return BackupReadiness::noPhotos;
    if (!destination)
        return BackupReadiness::noDestination;
    if (!plan)
        return BackupReadiness::noPlan;
    return plan->hasEnoughSpace ? BackupReadiness::ready : BackupReadiness::notEnoughSpace;
}

std::optional<std::string_view> message(BackupReadiness readiness) {
    switch (readiness) {
    case BackupReadiness::ready: break;
    case BackupReadiness::invalidPeriod: return "기간을 확인하세요: 시작일이 종료일보다 늦습니다.";
    case BackupReadiness::noPhotos: return "백업할 사진이 없습니다.";
    case BackupReadiness::noDestination: return "백업 대상 폴더를 선택하세요.";
    case BackupReadiness::noPlan: return "백업 계획을 만드는 중입니다.";
    case BackupReadiness::notEnoughSpace: return "대상 공간이 부족하거나 확인할 수 없습니다.";
    }
    return std::nullopt;
}

} // namespace pebblenix
