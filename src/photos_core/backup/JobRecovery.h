#pragma once

#include "photos_core/backup/BackupJob.h"
#include "photos_core/journal/JournalStore.h"

namespace pebblenix {

struct ResumePlan {
    BackupJob job;
    /// Of every asset of the job that is still in the library.
    ResourcesByAsset resources;
    std::vector<PhotoAssetID> missingAssets;
    std::vector<PhotoAssetID> changedAssets;
};

namespace JobRecovery {

/// The readable jobs left `running`, `partial` or `cancelled`, newest first. Never throws.
std::vector<BackupJob> unfinishedJobs(const JournalStore& journal);

/// Audits `job` and makes its unverified items pending again, but fails those of assets that are missing
/// from `assets` or have changed.
ResumePlan resumePlan(BackupJob job, const Path& destination, const std::vector<PhotoAssetInfo>& assets);

} // namespace JobRecovery

} // namespace pebblenix
