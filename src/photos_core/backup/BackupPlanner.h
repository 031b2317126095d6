#pragma once

#include "photos_core/backup/BackupJob.h"
#include "photos_core/backup/FreeSpaceProviding.h"

#include <memory>

namespace pebblenix {

struct BackupPlan {
    BackupJob job;
    /// The known sizes of what is still to be copied.
    std::int64_t estimatedBytes = 0;
    std::int64_t unknownSizeResources = 0;
    std::optional<std::int64_t> destinationFreeBytes;
    /// False also when the free space cannot be read.
    bool hasEnoughSpace = false;

    bool operator==(const BackupPlan&) const = default;
};

/// Writes nothing. Throws only what `freeSpace` throws.
struct BackupPlanner {
    std::shared_ptr<const FreeSpaceProviding> freeSpace;

    /// A new job with one pending item for every resource.
    BackupPlan plan(const std::vector<PhotoAssetInfo>& assets, const Path& destination, Date createdAt) const;
    /// Counts only the pending items of `job`.
    BackupPlan planResume(BackupJob job, const std::vector<PhotoAssetInfo>& assets,
                          const Path& destination) const;
};

} // namespace pebblenix
