#pragma once

#include "photos_core/backup/BackupJob.h"

namespace pebblenix {

/// A job that has run or was resumed, with the tallies that would take the main thread too long.
struct StartedBackup {
    explicit StartedBackup(BackupJob startedJob)
        : job(std::move(startedJob)), verifiedAssetIDs(job.verifiedAssetIDs()),
          assetCount(std::ssize(job.itemsByAsset())) {}

    bool isComplete() const { return std::ssize(verifiedAssetIDs) == assetCount; }

    BackupJob job;
    PhotoAssetIDSet verifiedAssetIDs;
    std::int64_t assetCount;
};

} // namespace pebblenix
