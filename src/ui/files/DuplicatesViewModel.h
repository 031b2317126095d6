#pragma once

#include "scanner/DuplicateSelection.h"
#include "ui/files/FileRow.h"
#include "ui/files/FileScreenServices.h"
#include "ui/support/KeyedListModel.h"
#include "ui/support/RemovalFlow.h"

namespace pebblenix {

/// Searches one folder for identical files and removes the copies that the user ticks, never a group's
/// last. Main thread only; while it is busy, every operation but `cancelScan` and `reveal` does nothing.
class DuplicatesViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root model makes it.")
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool isPreparing READ isPreparing NOTIFY changed)
    Q_PROPERTY(bool showsGroups READ showsGroups NOTIFY changed)
    Q_PROPERTY(QString scannedRootText READ scannedRootText NOTIFY changed)
    Q_PROPERTY(QString scanStageLabel READ scanStageLabel NOTIFY scanProgressChanged)
    Q_PROPERTY(QString notice MEMBER notice_ NOTIFY changed)
    Q_PROPERTY(QString failure MEMBER failure_ NOTIFY changed)
    Q_PROPERTY(QString unreadableText READ unreadableText NOTIFY changed)
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY changed)
    Q_PROPERTY(QString planText READ planText NOTIFY changed)
    Q_PROPERTY(bool canUndoLastRun READ canUndoLastRun NOTIFY changed)
    Q_PROPERTY(bool removedAny READ removedAny NOTIFY changed)
    Q_PROPERTY(QString resultText READ resultText NOTIFY changed)
    Q_PROPERTY(QString problemsTitle READ problemsTitle NOTIFY changed)
    Q_PROPERTY(QStringList problemLines READ problemLines NOTIFY changed)
    Q_PROPERTY(QString spaceNote READ spaceNote NOTIFY changed)
    Q_PROPERTY(pebblenix::ListModel* rows READ rows CONSTANT)
    Q_PROPERTY(pebblenix::RemovalFlow* removal READ removal CONSTANT)

public:
    enum class State { Idle, Scanning, Ready, Trashing, Done, Failed };
    Q_ENUM(State)

    DuplicatesViewModel(FileScreenServices services, DuplicateFinder finder);

    State state() const { return state_; }
    bool isBusy() const { return task_.isRunning() || removal_.isBusy(); }
    bool isPreparing() const { return task_.isRunning() && state_ != State::Scanning; }
    bool showsGroups() const;
    QString scannedRootText() const;
    QString scanStageLabel() const;
    QString unreadableText() const;
    QString summaryText() const;
    bool hasSelection() const { return !selection_.selected().empty(); }
    QString selectionText() const;
    QString planText() const;
    bool canUndoLastRun() const { return !isBusy() && removal_.canUndo(); }

    // The last run's result; empty without one.
    bool removedAny() const;
    QString resultText() const;
    QString problemsTitle() const;
    QStringList problemLines() const;
    QString spaceNote() const;

    ListModel* rows() { return &rows_; }
    RemovalFlow* removal() { return &removal_; }

    Q_INVOKABLE void chooseFolderAndScan();
    Q_INVOKABLE void cancelScan();
    Q_INVOKABLE void toggleSelection(const QString& key);
    /// In the group of the row `key`.
    Q_INVOKABLE void selectAllButRecommended(const QString& key);
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void reveal(const QString& key);
    /// Compares the ticked files with their keepers once more and asks to confirm those that still match.
    Q_INVOKABLE void preparePlan();
    Q_INVOKABLE void undoLastRun();

Q_SIGNALS:
    void changed();
    void scanProgressChanged();

private:
    struct Search {
        DuplicateResult result;
        std::int64_t skippedCount = 0;
    };

    static Search runDuplicateScan(const Path& root, const DuplicateFinder& finder,
                                   const DuplicateFinder::ProgressHandler& progress,
                                   const std::stop_token& stop);
    void followRemoval();
    void scan(const Path& folder);
    void applyScanProgress(std::optional<DuplicateProgress> progress);
    void applySearch(Search search);
    void trashPlan(const TrashPlan& plan);
    void enter(State state, std::string_view failure = {});
    void showGroups();
    void showSelection();

    FileScreenServices services_;
    DuplicateFinder finder_;
    State state_ = State::Idle;
    std::optional<DuplicateProgress> scanProgress_;
    std::optional<Path> scannedRoot_;
    std::optional<Path> heldAccess_;
    DuplicateSelection selection_;
    std::int64_t unreadableCount_ = 0;
    QString notice_;
    QString failure_;
    KeyedListModel<DuplicateRow> rows_;
    RemovalFlow removal_;
    /// The search, or the preparing of a plan.
    TaskRunner task_;
};

} // namespace pebblenix
