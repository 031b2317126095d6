#pragma once

#include "platform/UserDefaults.h"
#include "ui/backup/BackupBarContent.h"
#include "ui/backup/BackupFrame.h"
#include "ui/backup/BackupSections.h"
#include "ui/photos/PhotoCleanupFlow.h"
#include "ui/support/KeyedListModel.h"

#include <QDateTime>
#include <QTimer>

#include <memory>

namespace pebblenix {

class FileAccessProvider;
class FileManager;

/// Presents the photos model on the backup screen. It follows the model only between `appear` and
/// `disappear`, since its texts take passes over the whole library.
class BackupScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window's root makes it.")
    Q_PROPERTY(pebblenix::BackupFrame frame READ frame NOTIFY changed)
    Q_PROPERTY(pebblenix::ListModel* interruptedBackups READ interruptedBackups CONSTANT)
    Q_PROPERTY(pebblenix::BackupScopeSection scope READ scope NOTIFY changed)
    Q_PROPERTY(pebblenix::BackupDestinationSection destination READ destination NOTIFY changed)
    Q_PROPERTY(pebblenix::BackupVerificationSection verification READ verification NOTIFY changed)
    Q_PROPERTY(pebblenix::BackupCleanupSection cleanup READ cleanup NOTIFY changed)
    Q_PROPERTY(pebblenix::PhotoCleanupFlow* cleanupFlow READ cleanupFlow CONSTANT)
    Q_PROPERTY(pebblenix::BackupBarContent bar READ bar NOTIFY changed)
    Q_PROPERTY(pebblenix::BackupProgressLine progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QDateTime periodFrom READ periodFrom NOTIFY periodChanged)
    Q_PROPERTY(QDateTime periodTo READ periodTo NOTIFY periodChanged)
    Q_PROPERTY(bool openFinderWhenDone READ opensFinderWhenDone WRITE setOpensFinderWhenDone NOTIFY
                   openFinderWhenDoneChanged)

public:
    BackupScreenModel(std::shared_ptr<PhotosViewModel> photos, std::shared_ptr<FileAccessProvider> access,
                      std::shared_ptr<FileManager> fileManager, UserDefaults preferences);

    BackupFrame frame() const { return content_.frame; }
    ListModel* interruptedBackups() { return &interruptedBackups_; }
    BackupScopeSection scope() const { return content_.scope; }
    BackupDestinationSection destination() const { return content_.destination; }
    BackupVerificationSection verification() const { return content_.verification; }
    BackupCleanupSection cleanup() const { return content_.cleanup; }
    PhotoCleanupFlow* cleanupFlow() { return &cleanupFlow_; }
    BackupBarContent bar() const { return content_.bar; }
    BackupProgressLine progress() const { return progress_; }
    QDateTime periodFrom() const { return periodFrom_; }
    QDateTime periodTo() const { return periodTo_; }
    bool opensFinderWhenDone() const { return opensFinderWhenDone_; }
    void setOpensFinderWhenDone(bool opens);

    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();
    Q_INVOKABLE void reload();

    Q_INVOKABLE void resumeBackup(const QString& key);
    Q_INVOKABLE void dismissInterruptedBackup(const QString& key);
    Q_INVOKABLE void dismissRecoveredCleanups();

    Q_INVOKABLE void chooseAll();
    Q_INVOKABLE void chooseSelection();
    Q_INVOKABLE void choosePeriod(const QDateTime& from, const QDateTime& to);
    Q_INVOKABLE void chooseDestination();
    Q_INVOKABLE void startBackup();
    Q_INVOKABLE void stopBackup();
    Q_INVOKABLE void startNewBackup();

    Q_INVOKABLE void setCleanupWithoutBackup(bool isAllowed);

Q_SIGNALS:
    void changed();
    void progressChanged();
    void periodChanged();
    void openFinderWhenDoneChanged();
    /// Only while the screen is shown.
    void backupCompleted();
    void openPhotosRequested();

private:
    struct Content {
        BackupFrame frame;
        BackupScopeSection scope;
        BackupDestinationSection destination;
        BackupVerificationSection verification;
        BackupCleanupSection cleanup;
        BackupBarContent bar;

        bool operator==(const Content&) const = default;
    };

    void scheduleRefresh();
    void refresh();
    void refreshProgress();
    void prepareBackup();
    void announceCompletedBackup();

    std::shared_ptr<PhotosViewModel> photos_;
    std::shared_ptr<FileAccessProvider> access_;
    std::shared_ptr<FileManager> fileManager_;
    UserDefaults preferences_;
    PhotoCleanupFlow cleanupFlow_{photos_};

    bool isShown_ = false;
    bool needsPreparation_ = false;
    /// Gathers the signals of one operation into one refresh.
    QTimer refreshTimer_;
    Content content_;
    BackupProgressLine progress_;
    KeyedListModel<InterruptedBackupRow> interruptedBackups_;
    QDateTime periodTo_ = QDateTime::currentDateTime();
    QDateTime periodFrom_ = periodTo_.addYears(-1);
    bool opensFinderWhenDone_;
};

} // namespace pebblenix
