#include "ui/backup/BackupFrame.h"

#include "platform/ByteSum.h"
#include "ui/photos/PhotosViewModel.h"
#include "ui/support/QtText.h"

namespace pebblenix {
namespace {

QString permissionText(PhotoAuthorization authorization) {
    if (authorization == PhotoAuthorization::restricted)
        return "이 Mac에서는 사진 접근이 제한되어 있습니다.";
    return "사진 접근 권한이 필요합니다. 시스템 설정 > 개인정보 보호 및 보안 > 사진에서 허용해 주세요.";
}

QString recoveredCleanupText(const std::vector<CleanupReport>& reports) {
    if (reports.empty())
        return {};
    const auto total = [&](CleanupResult result) {
        return sumBytes(reports, [&](const CleanupReport& report) { return report.count(result); });
    };
    return composeText("이전 정리 결과를 확인했습니다: 삭제 {}개 · 삭제되지 않음 {}개",
                       total(CleanupResult::deleted), total(CleanupResult::failed));
}

QString firstFailureReason(const std::vector<CleanupReport>& reports) {
    for (const CleanupReport& report : reports) {
        if (report.failureReason)
            return displayText(*report.failureReason);
    }
    return {};
}

} // namespace

BackupFrame BackupFrame::of(const PhotosViewModel& photos) {
    using Phase = PhotosViewModel::Phase;
    const Phase phase = photos.phase();
    return {
        .isLoading = phase == Phase::idle || phase == Phase::loading,
        .isReady = photos.isLibraryShown(),
        .isBusy = photos.hasPhotoWorkInProgress(),
        .isLimited = photos.authorization() == PhotoAuthorization::limited,
        .permissionMessage =
            phase == Phase::needsPermission ? permissionText(photos.authorization()) : QString(),
        .failureMessage = phase == Phase::failed ? displayText(photos.failureMessage()) : QString(),
        .notice = displayTextOrEmpty(photos.notice()),
        .recoveredCleanup = recoveredCleanupText(photos.recoveredCleanups()),
        .recoveredCleanupReason = firstFailureReason(photos.recoveredCleanups()),
    };
}

std::vector<InterruptedBackupRow> InterruptedBackupRow::listOf(const PhotosViewModel& photos) {
    std::vector<InterruptedBackupRow> rows;
    for (const auto& job : photos.interruptedBackups()) {
        rows.push_back({.key = rowKey(job->id.text()),
                        .title = composeText("중단된 백업 · {}/{}개 완료", job->count(VerifyState::verified),
                                             job->items.size()),
                        .jobID = job->id});
    }
    return rows;
}

} // namespace pebblenix
