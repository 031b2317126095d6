#pragma once

#include "photos_core/backup/BackupPlanner.h"
#include "photos_core/backup/ProgressTracker.h"
#include "ui/backup/StartedBackup.h"

namespace pebblenix {

/// The folder's own name or, where it has none, its whole path.
std::string destinationName(const Path& folder);

/// The size of the backup against the free space.
std::string backupPlanText(const BackupPlan& plan);

/// How many of the photos are verified, and what becomes of the others.
std::string verificationText(const StartedBackup& backup);

/// "45초", "12분" or "2시간 5분"; nothing for a time that no integer holds.
std::optional<std::string> remainingTimeText(double seconds);

/// The verified count, then the speed and the remaining time as far as they are known.
std::vector<std::string> backupProgressTexts(const BackupProgress& progress);

} // namespace pebblenix
