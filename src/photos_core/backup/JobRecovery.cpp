#include "photos_core/backup/JobRecovery.h"

#include "photos_core/backup/BackupAuditor.h"

#include <algorithm>

namespace pebblenix::JobRecovery {

std::vector<BackupJob> unfinishedJobs(const JournalStore& journal) {
    std::vector<BackupJob> jobs = journal.loadAll<BackupJob>();
    std::erase_if(jobs, [](const BackupJob& job) {
        return job.status == BackupStatus::planned || job.status == BackupStatus::completed;
    });
    std::ranges::stable_sort(jobs, std::greater(), &BackupJob::createdAt);
    return jobs;
}

ResumePlan resumePlan(BackupJob job, const Path& destination, const std::vector<PhotoAssetInfo>& assets) {
    ResumePlan plan{.job = BackupAuditor::audit(std::move(job), destination)};
    const auto current = pointersByID(assets);
    const auto itemsByAsset = plan.job.itemsByAsset();

    const auto examine = [&](const PhotoAssetID& id) -> std::optional<ResourceError::Kind> {
        const auto asset = current.find(id);
        if (asset == current.end()) {
            plan.missingAssets.push_back(id);
            return ResourceError::Kind::missing;
        }
        plan.resources.emplace(id, asset->second->resources);
        if (describesAsset(itemsByAsset.at(id), *asset->second))
            return std::nullopt;
        plan.changedAssets.push_back(id);
        return ResourceError::Kind::changed;
    };

    PhotoAssetMap<std::optional<ResourceError::Kind>> problems;
    for (BackupItem& item : plan.job.items) {
        const auto [problem, isFirstItem] = problems.try_emplace(item.assetID);
        if (isFirstItem)
            problem->second = examine(item.assetID);
        if (item.isVerified())
            continue;
        if (problem->second)
            item.fail(ResourceError(*problem->second));
        else
            item.reset();
    }
    plan.job.status = plan.job.settledStatus();
    return plan;
}

} // namespace pebblenix::JobRecovery
