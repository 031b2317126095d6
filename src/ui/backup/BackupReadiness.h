#pragma once

#include "photos_core/backup/BackupPlanner.h"
#include "ui/backup/BackupScope.h"

namespace pebblenix {

/// The first reason why a backup cannot start yet.
enum class BackupReadiness { ready, invalidPeriod, noPhotos, noDestination, noPlan, notEnoughSpace };

/// `plan` is null while there is none.
BackupReadiness backupReadiness(const BackupScope& scope, const BackupScopeSummary& summary,
                                const std::optional<Path>& destination, const BackupPlan* plan);

/// Nothing for `ready`.
std::optional<std::string_view> message(BackupReadiness readiness);

} // namespace pebblenix
