#include "ui/backup/BackupScreenModel.h"

#include "desktop/FileManager.h"
#include "ui/photos/PhotosViewModel.h"

#include <QPointer>

namespace pebblenix {
namespace {

constexpr const char* openFinderWhenDoneKey = "backup.openFinderWhenDone";

Date dateOf(const QDateTime& moment) {
    return Date(std::chrono::milliseconds(moment.toMSecsSinceEpoch()));
}

} // namespace

BackupScreenModel::BackupScreenModel(std::shared_ptr<PhotosViewModel> photos,
                                     std::shared_ptr<FileAccessProvider> access,
                                     std::shared_ptr<FileManager> fileManager, UserDefaults preferences)
    : photos_(std::move(photos)), access_(std::move(access)), fileManager_(std::move(fileManager)),
      preferences_(std::move(preferences)),
      opensFinderWhenDone_(preferences_.boolean(openFinderWhenDoneKey).value_or(true)) {
    refreshTimer_.setSingleShot(true);
    connect(&refreshTimer_, &QTimer::timeout, this, &BackupScreenModel::refresh);
    for (const auto signal : {&PhotosViewModel::activityChanged, &PhotosViewModel::libraryChanged,
                              &PhotosViewModel::recoveryChanged, &PhotosViewModel::selectionChanged,
                              &PhotosViewModel::backupChanged, &PhotosViewModel::noticeChanged,
                              &PhotosViewModel::cleanupWithoutBackupChanged})
        connect(photos_.get(), signal, this, &BackupScreenModel::scheduleRefresh);
    connect(photos_.get(), &PhotosViewModel::backupProgressChanged, this,
            &BackupScreenModel::refreshProgress);
    connect(photos_.get(), &PhotosViewModel::backupCompleted, this,
            &BackupScreenModel::announceCompletedBackup);
}

void BackupScreenModel::setOpensFinderWhenDone(bool opens) {
    if (std::exchange(opensFinderWhenDone_, opens) == opens)
        return;
    preferences_.setBoolean(openFinderWhenDoneKey, opens);
    Q_EMIT openFinderWhenDoneChanged();
}

void BackupScreenModel::appear() {
    isShown_ = true;
    photos_->loadIfNeeded();
    needsPreparation_ = true;
    refresh();
}

void BackupScreenModel::disappear() {
    isShown_ = false;
    refreshTimer_.stop();
}

void BackupScreenModel::reload() {
    photos_->reloadLibrary();
}

void BackupScreenModel::resumeBackup(const QString& key) {
    if (const InterruptedBackupRow* row = interruptedBackups_.find(key))
        photos_->resumeBackup(row->jobID, access_);
}

void BackupScreenModel::dismissInterruptedBackup(const QString& key) {
    if (const InterruptedBackupRow* row = interruptedBackups_.find(key))
        photos_->dismissInterruptedBackup(row->jobID);
}

void BackupScreenModel::dismissRecoveredCleanups() {
    photos_->dismissRecoveredCleanups();
}

void BackupScreenModel::chooseAll() {
    photos_->setBackupScope(BackupScope::all());
}

void BackupScreenModel::chooseSelection() {
    photos_->setBackupScope(BackupScope::selection());
}

void BackupScreenModel::choosePeriod(const QDateTime& from, const QDateTime& to) {
    periodFrom_ = from;
    periodTo_ = to;
    Q_EMIT periodChanged();
    photos_->setBackupScope(BackupScope::period(dateOf(from), dateOf(to)));
}

void BackupScreenModel::chooseDestination() {
    access_->chooseFolder([self = QPointer(this)](const std::optional<Path>& folder) {
        if (self && folder)
            self->photos_->chooseBackupDestination(*folder, self->access_);
    });
}

void BackupScreenModel::startBackup() {
    photos_->startBackup();
}

void BackupScreenModel::stopBackup() {
    photos_->cancelBackup();
}

void BackupScreenModel::startNewBackup() {
    photos_->startNewBackup();
    // Planned from the earlier load, it would miss new photos and fail for edited ones again and again.
    photos_->reloadLibrary();
    needsPreparation_ = true;
}

void BackupScreenModel::setCleanupWithoutBackup(bool isAllowed) {
    photos_->setCleanupWithoutBackup(isAllowed);
}

void BackupScreenModel::scheduleRefresh() {
    if (isShown_)
        refreshTimer_.start();
}

void BackupScreenModel::refresh() {
    // The screen can appear before the library is loaded, or during other work.
    if (needsPreparation_ && photos_->isLibraryShown() && !photos_->hasPhotoWorkInProgress()) {
        needsPreparation_ = false;
        prepareBackup();
    }
    const Content content{.frame = BackupFrame::of(*photos_),
                          .scope = BackupScopeSection::of(*photos_),
                          .destination = BackupDestinationSection::of(*photos_),
                          .verification = BackupVerificationSection::of(*photos_),
                          .cleanup = BackupCleanupSection::of(*photos_),
                          .bar = BackupBarContent::of(*photos_)};
    if (std::exchange(content_, content) != content)
        Q_EMIT changed();
    interruptedBackups_.setRows(InterruptedBackupRow::listOf(*photos_));
    refreshProgress();
}

void BackupScreenModel::refreshProgress() {
    const BackupProgressLine progress = BackupProgressLine::of(*photos_);
    if (std::exchange(progress_, progress) != progress)
        Q_EMIT progressChanged();
}

void BackupScreenModel::prepareBackup() {
    if (photos_->selection().empty() && photos_->backupScope() == BackupScope::selection())
        chooseAll();
    // Without a plan the bar says that one is being made.
    else if (!photos_->plan())
        photos_->refreshBackupPlan();
}

void BackupScreenModel::announceCompletedBackup() {
    if (!isShown_)
        return;
    Q_EMIT backupCompleted();
    if (opensFinderWhenDone_)
        fileManager_->reveal(*photos_->destination());
}

} // namespace pebblenix
