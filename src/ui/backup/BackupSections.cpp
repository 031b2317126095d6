#include "ui/backup/BackupSections.h"

#include "platform/Format.h"
#include "ui/backup/BackupTexts.h"
#include "ui/photos/PhotosViewModel.h"
#include "ui/support/QtText.h"

namespace pebblenix {
namespace {

QString deletionResult(const CleanupReport* report) {
    if (!report)
        return {};
    return composeText("삭제 {}개 완료{}", report->count(CleanupResult::deleted),
                       report->failureReason ? " · 실패: " + *report->failureReason : "");
}

} // namespace

BackupScopeSection BackupScopeSection::of(const PhotosViewModel& photos) {
    const BackupScope& scope = photos.backupScope();
    const BackupScopeSummary selected = photos.backupScopeSummary(BackupScope::selection());
    BackupScopeSection section{
        .isEditable = photos.canSetUpBackup(),
        .choseAll = scope.kind == BackupScope::Kind::all,
        .choseSelection = scope.kind == BackupScope::Kind::selection,
        .chosePeriod = scope.kind == BackupScope::Kind::period,
        .hasSelection = !selected.isEmpty(),
        .allDetail = displayText(photos.backupScopeSummary(BackupScope::all()).countText()),
        .selectionDetail = selected.isEmpty() ? "사진 정리에서 고른 항목이 없습니다"
                                              : composeText("사진 정리에서 고른 {}", selected.countText()),
        .periodDetail = "촬영일 기준으로 기간을 정합니다",
    };
    if (section.chosePeriod) {
        const BackupScopeSummary period = photos.backupScopeSummary(scope);
        section.periodDetail = displayText(period.countText());
        section.skippedNote = displayTextOrEmpty(period.skippedNote());
    }
    return section;
}

BackupDestinationSection BackupDestinationSection::of(const PhotosViewModel& photos) {
    const std::optional<Path>& folder = photos.destination();
    if (!folder)
        return {.isEditable = photos.canSetUpBackup()};
    return {.isEditable = photos.canSetUpBackup(),
            .isChosen = true,
            .name = displayText(destinationName(*folder)),
            .path = displayPath(*folder),
            .planLine = photos.plan() ? displayText(backupPlanText(*photos.plan())) : QString()};
}

BackupVerificationSection BackupVerificationSection::of(const PhotosViewModel& photos) {
    const StartedBackup* backup = photos.startedBackup();
    if (!backup)
        return {};
    return {.isShown = true,
            .isComplete = backup->isComplete(),
            .journalWarning = displayTextOrEmpty(backup->job.journalWarning),
            .result = displayText(verificationText(*backup))};
}

BackupCleanupSection BackupCleanupSection::of(const PhotosViewModel& photos) {
    const bool withoutBackup = photos.cleanupWithoutBackup();
    const bool isEditable = !photos.hasPhotoWorkInProgress();
    const std::int64_t selected = std::ssize(photos.selection());
    const std::int64_t deletable = withoutBackup ? selected : photos.verifiedSelectionCount();
    return {
        .withoutBackup = withoutBackup,
        .isEditable = isEditable,
        .hasSelection = selected > 0,
        .canPlan = isEditable && deletable > 0,
        .isPreparing = photos.isPreparingCleanup(),
        .selectionText =
            withoutBackup
                ? composeText("선택한 {}개를 정리합니다.", formatCount(selected))
                : composeText(
                      "선택한 {}개 중 백업이 검증된 사진은 {}개입니다. 검증되지 않은 사진은 정리 대상에서 제외됩니다.",
                      formatCount(selected), formatCount(deletable)),
        .result = deletionResult(photos.cleanupReport()),
    };
}

} // namespace pebblenix
