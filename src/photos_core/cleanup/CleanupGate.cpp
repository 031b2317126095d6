#include "photos_core/cleanup/CleanupGate.h"

namespace pebblenix {

const char* CleanupError::what() const noexcept {
    return kind == Kind::notApproved
               ? "삭제를 확인하지 않아 아무것도 지우지 않았습니다."
               : "작업 기록을 저장할 수 없어 정리를 중단했습니다. 아무것도 삭제되지 않았습니다.";
}

std::vector<PhotoAssetInfo> CleanupGate::admit(const CleanupPlan& plan, const UserApproval& approval) {
    if (!approval.acknowledgedSyncWarning)
        throw CleanupError(CleanupError::Kind::notApproved);

    std::vector<PhotoAssetInfo> admitted;
    admitted.reserve(plan.targets.size());
    for (const PhotoAssetID& id : plan.targets) {
        const auto asset = plan.targetAssets.find(id);
        const auto risk = plan.risk.find(id);
        if (asset == plan.targetAssets.end() || risk == plan.risk.end() ||
            risk->second == RiskLevel::protectedOrUnknown || plan.excluded.contains(id))
            throw CleanupError(CleanupError::Kind::notApproved);
        admitted.push_back(asset->second);
    }
    return admitted;
}

} // namespace pebblenix
