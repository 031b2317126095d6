#include "ui/photos/PhotosViewModel.h"

namespace pebblenix {
namespace {

constexpr const char* cleanupWithoutBackupKey = "photos.cleanupWithoutBackup";

} // namespace

PhotosViewModel::PhotosViewModel(PhotosServices services, std::optional<UserDefaults> preferences)
    : services_(std::move(services)), preferences_(std::move(preferences)),
      cleanupWithoutBackup_(preferences_ && preferences_->boolean(cleanupWithoutBackupKey).value_or(false)) {}

bool PhotosViewModel::isLibraryShown() const {
    return phase_ != Phase::idle && phase_ != Phase::loading && phase_ != Phase::needsPermission &&
           phase_ != Phase::failed;
}

bool PhotosViewModel::hasPhotoWorkInProgress() const {
    return isAnalyzingSimilarity_ || isPreparingCleanup_ || isPreparingResume_ || phase_ == Phase::loading ||
           phase_ == Phase::backingUp || phase_ == Phase::cleaning;
}

void PhotosViewModel::setCleanupWithoutBackup(bool isAllowed) {
    if (isAllowed == cleanupWithoutBackup_)
        return;
    cleanupWithoutBackup_ = isAllowed;
    if (preferences_)
        preferences_->setBoolean(cleanupWithoutBackupKey, isAllowed);
    setCleanupPlan(nullptr);
    Q_EMIT cleanupWithoutBackupChanged();
}

void PhotosViewModel::fail(std::string message) {
    failureMessage_ = std::move(message);
    phase_ = Phase::failed;
    Q_EMIT activityChanged();
}

void PhotosViewModel::setNotice(std::optional<std::string> notice) {
    assign(notice_, std::move(notice), &PhotosViewModel::noticeChanged);
}

} // namespace pebblenix
