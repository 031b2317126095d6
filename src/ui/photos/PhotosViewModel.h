#pragma once

#include "core/FileAccessProvider.h"
#include "photos_core/backup/BackupPlanner.h"
#include "photos_core/backup/ProgressTracker.h"
#include "photos_core/cleanup/CleanupPlan.h"
#include "photos_core/similarity/SimilarityIndexer.h"
#include "platform/UserDefaults.h"
#include "ui/backup/BackupScope.h"
#include "ui/backup/StartedBackup.h"
#include "ui/photos/CleanupOutcome.h"
#include "ui/photos/LoadedLibrary.h"
#include "ui/support/TaskRunner.h"

#include <QObject>

#include <set>

namespace pebblenix {

/// The one model behind every photo feature of a window. Main thread only.
///
/// While `hasPhotoWorkInProgress`, an operation that would start work or change the selection does nothing.
/// An operation calls its `done` once, also when it was refused, unless the model ends first. Pointers and
/// references that the model hands out are valid until it next emits a signal; null means there is none.
class PhotosViewModel : public QObject {
    Q_OBJECT

public:
    enum class Phase {
        idle,
        loading,
        needsPermission,
        failed,
        ready,
        backingUp,
        backupDone,
        cleaning,
        cleaned
    };
    using Done = std::function<void()>;
    using BackupJobs = std::vector<std::shared_ptr<const BackupJob>>;

    /// Without `preferences` the one setting starts off and is not stored.
    PhotosViewModel(PhotosServices services, std::optional<UserDefaults> preferences);

    const PhotosServices& services() const { return services_; }
    const std::shared_ptr<const ThumbnailProviding>& thumbnailProvider() const {
        return services_.thumbnails;
    }

    Phase phase() const { return phase_; }
    /// Of the `failed` phase.
    const std::string& failureMessage() const { return failureMessage_; }
    /// Whether the phase is one in which the screens show the library.
    bool isLibraryShown() const;
    bool hasPhotoWorkInProgress() const;
    /// A plan without targets does not count: with nothing selected, no control would take it away.
    bool hasPendingSelectionOrPlan() const {
        return !selection_.empty() || (cleanupPlan_ && !cleanupPlan_->targets.empty());
    }

    // The library.
    PhotoAuthorization authorization() const { return authorization_; }
    /// Null until the library has been loaded.
    const LibrarySummary* summary() const;
    const std::vector<PhotoAssetInfo>& assets() const { return library_.catalog->assets; }
    const PhotoAssetLookup& assetIndex() const { return library_.catalog->assetIndex; }
    /// Empty for a group tab.
    const std::vector<PhotoAssetInfo>& flatAssets(PhotoTab tab) const {
        return library_.catalog->flatAssets.at(tab);
    }
    /// Empty for a tab that is not a group tab.
    std::span<const PhotoGroupRow> rows(PhotoTab tab) const;
    /// Of deletions that a quit interrupted, as far as they have not been dismissed.
    const std::vector<CleanupReport>& recoveredCleanups() const { return recoveredCleanups_; }

    void reloadLibrary(Done done = [] {});
    /// Loads when no load has succeeded yet or the last operation failed.
    void loadIfNeeded();
    void dismissRecoveredCleanups();

    // Similar photos.
    bool isAnalyzingSimilarity() const { return isAnalyzingSimilarity_; }
    bool hasAnalyzedSimilarity() const { return library_.similar != nullptr; }
    std::int64_t similarityUnavailable() const {
        return library_.similar ? library_.similar->unavailable : 0;
    }
    const std::optional<SimilarityProgress>& similarityProgress() const { return similarityProgress_; }

    /// `done` learns whether the analysis ran to its end, which also empties the selection.
    void analyzeSimilarity(std::function<void(bool completed)> done = [](bool) {});
    /// Comes too late once all signatures are made.
    void stopSimilarityAnalysis() { indexTask_.requestStop(); }

    // The tab and the selection.
    PhotoTab tab() const { return tab_; }
    const PhotoAssetIDSet& selection() const { return selection_; }

    void setTab(PhotoTab tab);
    /// Shows the tab on which a dashboard item is reviewed, if it has one.
    void openTab(AnalysisItemID analysisItem);
    /// The row's keeper can be deselected but not selected.
    void toggleSelection(const PhotoAssetID& id, const PhotoGroupRow& row);
    void toggleSelection(const PhotoAssetID& id, PhotoTab tab);
    void selectAllExceptRecommended(std::span<const PhotoGroupRow> rows);
    void selectAll(PhotoTab tab);
    void clearSelection();

    // The backup.
    const BackupScope& backupScope() const { return backupScope_; }
    /// One pass over the library.
    BackupScopeSummary backupScopeSummary(const BackupScope& scope) const;
    const std::optional<Path>& destination() const { return destination_; }
    /// Null also while it is being made.
    const BackupPlan* plan() const { return plan_.get(); }
    /// The job since its first run ended or it was resumed. While there is one, scope and folder are fixed.
    const StartedBackup* startedBackup() const { return startedBackup_.get(); }
    bool hasStartedBackupJob() const { return startedBackup_ != nullptr; }
    bool canSetUpBackup() const { return !hasPhotoWorkInProgress() && !hasStartedBackupJob(); }
    std::int64_t verifiedBackupCount() const;
    const std::optional<BackupProgress>& backupProgress() const { return backupProgress_; }
    const BackupJobs& interruptedBackups() const { return interruptedBackups_; }
    const std::optional<std::string>& notice() const { return notice_; }

    void setBackupScope(const BackupScope& scope);
    /// A folder that cannot be used, or lies in the library, is refused with a notice.
    void chooseBackupDestination(const Path& folder, const std::shared_ptr<FileAccessProvider>& access);
    void refreshBackupPlan();
    void startBackup();
    void cancelBackup() { backupTask_.requestStop(); }
    /// Forgets the plan and the job; the copies stay.
    void startNewBackup();
    /// Replaces the present job with one of `interruptedBackups` and runs it.
    void resumeBackup(const Uuid& jobID, const std::shared_ptr<FileAccessProvider>& access);
    /// Hides the job until the program starts again.
    void dismissInterruptedBackup(const Uuid& jobID);

    // The cleanup.
    bool cleanupWithoutBackup() const { return cleanupWithoutBackup_; }
    bool isPreparingCleanup() const { return isPreparingCleanup_; }
    std::int64_t verifiedSelectionCount() const;
    /// The plan that waits for approval.
    const CleanupPlan* cleanupPlan() const { return cleanupPlan_.get(); }
    const std::optional<CleanupOutcome>& cleanupOutcome() const { return cleanupOutcome_; }
    /// Of the `cleaned` phase.
    const CleanupReport* cleanupReport() const {
        return phase_ == Phase::cleaned ? &cleanupReport_ : nullptr;
    }

    void setCleanupWithoutBackup(bool isAllowed);
    /// Reads the selected photos again and makes `cleanupPlan` of them.
    void requestCleanup(Done done = [] {});
    /// Deletes the targets of `cleanupPlan`, but only if a plan made now would delete the very same.
    void executeCleanup(bool acknowledgedSyncWarning);
    void dismissCleanupOutcome() { setCleanupOutcome(std::nullopt); }

Q_SIGNALS:
    /// The phase, or any other part of `hasPhotoWorkInProgress`.
    void activityChanged();
    void authorizationChanged();
    /// The assets, or what is derived from them: the summary, the tabs' contents, the similar photos.
    void libraryChanged();
    /// The interrupted backups or the recovered cleanups.
    void recoveryChanged();
    void similarityProgressChanged();
    void tabChanged();
    void selectionChanged();
    /// The scope, the destination, the plan or the job.
    void backupChanged();
    void backupProgressChanged();
    /// A run ended with every item verified.
    void backupCompleted();
    void noticeChanged();
    void cleanupWithoutBackupChanged();
    void cleanupPlanChanged();
    void cleanupOutcomeChanged();

private:
    struct HeldAccess {
        Path url;
        std::shared_ptr<FileAccessProvider> access;
    };
    struct Load;
    struct Resumption;
    struct Deletion;
    using SharedCleanupPlan = std::shared_ptr<const CleanupPlan>;

    /// Stores the value, and emits `changed` if it differs.
    template <class Value>
    void assign(Value& field, std::type_identity_t<Value> value, void (PhotosViewModel::*changed)()) {
        if (field == value)
            return;
        field = std::move(value);
        Q_EMIT(this->*changed)();
    }
    void setPhase(Phase phase) { assign(phase_, phase, &PhotosViewModel::activityChanged); }
    void fail(std::string message);
    void setNotice(std::optional<std::string> notice);

    void finishLoad(Load load);
    void applyLibrary(LoadedLibrary library);
    void saveIndex();

    void toggle(const PhotoAssetID& id);
    void selectionDidChange();
    void dropPlansOfSelection();

    bool setBackupDestination(const Path& folder, const std::shared_ptr<FileAccessProvider>& access);
    void releaseHeldAccess();
    void dropBackupPlan();
    void makeBackupPlan();
    void runBackup(const Done& done);
    void setPreparingResume(bool isPreparing);
    void planResumption(std::shared_ptr<const BackupJob> job);
    void runResumption(Resumption resumption);
    void removeInterruptedBackup(const Uuid& jobID);

    void setCleanupPlan(SharedCleanupPlan plan);
    void setCleanupOutcome(std::optional<CleanupOutcome> outcome);
    /// `prepared` gets null when the library could not be read.
    void prepareCleanupPlan(const std::function<void(SharedCleanupPlan)>& prepared);
    void deleteIfUnchanged(SharedCleanupPlan approved, SharedCleanupPlan fresh, bool acknowledgedSyncWarning);
    void finishDeletion(Deletion deletion);
    void refuseCleanup(std::string message);

    const PhotosServices services_;
    const std::optional<UserDefaults> preferences_;

    Phase phase_ = Phase::idle;
    std::string failureMessage_;
    PhotoAuthorization authorization_ = PhotoAuthorization::notDetermined;
    LoadedLibrary library_;
    bool isIndexOutdated_ = false;
    std::vector<CleanupReport> recoveredCleanups_;

    bool isAnalyzingSimilarity_ = false;
    std::optional<SimilarityProgress> similarityProgress_;
    PhotoTab tab_ = PhotoTab::duplicates;
    PhotoAssetIDSet selection_;

    BackupScope backupScope_ = BackupScope::selection();
    std::optional<Path> destination_;
    std::optional<HeldAccess> heldAccess_;
    std::shared_ptr<const BackupPlan> plan_;
    std::shared_ptr<const StartedBackup> startedBackup_;
    std::optional<BackupProgress> backupProgress_;
    bool isPreparingResume_ = false;
    BackupJobs interruptedBackups_;
    std::set<Uuid> dismissedJobIDs_;
    std::optional<std::string> notice_;

    bool cleanupWithoutBackup_;
    bool isPreparingCleanup_ = false;
    SharedCleanupPlan cleanupPlan_;
    std::optional<CleanupOutcome> cleanupOutcome_;
    CleanupReport cleanupReport_;

    TaskRunner saveTask_;
    TaskRunner planTask_;
    TaskRunner indexTask_;
    TaskRunner backupTask_;
    /// For the work that the user cannot stop.
    TaskRunner libraryTask_;
};

} // namespace pebblenix
