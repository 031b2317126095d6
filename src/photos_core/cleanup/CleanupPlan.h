#pragma once

#include "core/CleanupCandidate.h"
#include "photos_core/backup/BackupJob.h"

namespace pebblenix {

enum class CleanupBasis { verifiedBackup, withoutBackup };
enum class ExclusionReason { notVerified };
using RiskLevel = CleanupRisk;

/// The photos that the user is asked to delete. Where an id is given twice, the first asset counts.
struct CleanupPlan {
    Uuid id;
    std::vector<PhotoAssetID> targets;
    /// Each target as it was when the plan was made. Only that version of it is ever deleted.
    PhotoAssetMap<PhotoAssetInfo> targetAssets;
    /// A favourite needs review.
    PhotoAssetMap<RiskLevel> risk;
    PhotoAssetMap<ExclusionReason> excluded;
    std::int64_t estimatedReclaimBytes = 0;
    CleanupBasis basis = CleanupBasis::verifiedBackup;
    /// The job that the plan relies on, with only the items of its targets.
    std::optional<BackupJob> backup;

    static CleanupPlan withoutBackup(const std::vector<PhotoAssetInfo>& assets);
    /// Admits the assets whose every resource `job` verified in its present version, and excludes the
    /// rest. The caller audits the job first.
    static CleanupPlan verifiedBackup(const std::vector<PhotoAssetInfo>& assets,
                                      const std::optional<BackupJob>& job);

    /// Whether approving this plan is approving `other`: the same versions of the same targets in the same
    /// order, with the same risks and basis.
    bool deletesTheSameAs(const CleanupPlan& other) const;

    bool operator==(const CleanupPlan&) const = default;
};

} // namespace pebblenix
