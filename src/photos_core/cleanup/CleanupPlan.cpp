#include "photos_core/cleanup/CleanupPlan.h"

#include "platform/ByteSum.h"

#include <algorithm>

namespace pebblenix {
namespace {

void addTarget(CleanupPlan& plan, const PhotoAssetInfo& asset) {
    plan.targets.push_back(asset.id);
    plan.targetAssets.emplace(asset.id, asset);
    plan.risk.emplace(asset.id, asset.isFavorite ? RiskLevel::reviewRequired : RiskLevel::safeCandidate);
    plan.estimatedReclaimBytes = addBytes(plan.estimatedReclaimBytes, asset.estimatedBytes());
}

} // namespace

CleanupPlan CleanupPlan::withoutBackup(const std::vector<PhotoAssetInfo>& assets) {
    CleanupPlan plan{.id = Uuid::random(), .basis = CleanupBasis::withoutBackup};
    for (const PhotoAssetInfo* asset : withoutRepeatedIDs(assets))
        addTarget(plan, *asset);
    return plan;
}

CleanupPlan CleanupPlan::verifiedBackup(const std::vector<PhotoAssetInfo>& assets,
                                        const std::optional<BackupJob>& job) {
    CleanupPlan plan{.id = Uuid::random(), .basis = CleanupBasis::verifiedBackup};
    const auto itemsByAsset = job ? job->itemsByAsset() : BackupJob::ItemsByAsset();
    for (const PhotoAssetInfo* asset : withoutRepeatedIDs(assets)) {
        const auto items = itemsByAsset.find(asset->id);
        if (items != itemsByAsset.end() && std::ranges::all_of(items->second, &BackupItem::isVerified) &&
            describesAsset(items->second, *asset))
            addTarget(plan, *asset);
        else
            plan.excluded.emplace(asset->id, ExclusionReason::notVerified);
    }
    plan.backup = job;
    if (plan.backup) {
        std::erase_if(plan.backup->items,
                      [&](const BackupItem& item) { return !plan.targetAssets.contains(item.assetID); });
    }
    return plan;
}

bool CleanupPlan::deletesTheSameAs(const CleanupPlan& other) const {
    return targets == other.targets && targetAssets == other.targetAssets && risk == other.risk &&
           basis == other.basis;
}

} // namespace pebblenix
