#include "ui/backup/BackupBarContent.h"

#include "ui/backup/BackupBarModel.h"
#include "ui/backup/BackupTexts.h"
#include "ui/photos/PhotosViewModel.h"
#include "ui/support/QtText.h"

namespace pebblenix {

BackupBarContent BackupBarContent::of(const PhotosViewModel& photos) {
    const BackupScope& scope = photos.backupScope();
    const BackupScopeSummary summary = photos.backupScopeSummary(scope);
    const std::optional<Path>& folder = photos.destination();
    const StartedBackup* backup = photos.startedBackup();
    const BackupBarModel bar = BackupBarModel::make({
        .scope = scope,
        .summary = summary,
        .destinationName = folder ? std::optional(destinationName(*folder)) : std::nullopt,
        .readiness = backupReadiness(scope, summary, folder, photos.plan()),
        .isBackingUp = photos.phase() == PhotosViewModel::Phase::backingUp,
        .isBusy = photos.hasPhotoWorkInProgress(),
        .hasStartedJob = backup != nullptr,
        .shortfall =
            backup && !backup->isComplete() ? std::optional(verificationText(*backup)) : std::nullopt,
    });
    return {.headline = displayText(bar.headline),
            .detail = displayText(bar.detail),
            .detailNeedsAttention = bar.detailNeedsAttention,
            .offersStart = bar.action == BackupBarModel::Action::start,
            .offersNewBackup = bar.action == BackupBarModel::Action::newBackup,
            .offersStop = bar.action == BackupBarModel::Action::stop,
            .isActionEnabled = bar.isActionEnabled};
}

BackupProgressLine BackupProgressLine::of(const PhotosViewModel& photos) {
    const std::optional<BackupProgress>& progress = photos.backupProgress();
    if (photos.phase() != PhotosViewModel::Phase::backingUp || !progress)
        return {};
    return {.isShown = true,
            .fraction = static_cast<double>(progress->verifiedItems + progress->failedItems) /
                        static_cast<double>(std::max<std::int64_t>(progress->totalItems, 1)),
            .text = composeText("{}", fmt::join(backupProgressTexts(*progress), " · "))};
}

} // namespace pebblenix
