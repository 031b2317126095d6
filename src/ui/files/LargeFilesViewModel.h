#pragma once

#include "ui/files/FileRow.h"
#include "ui/files/FileScreenServices.h"
#include "ui/files/LargeFileFilters.h"
#include "ui/storage/StorageAnalysisViewModel.h"
#include "ui/support/KeyedListModel.h"
#include "ui/support/RemovalFlow.h"

namespace pebblenix {

/// The largest files of the storage measurement, filtered, and the removal of those the user ticks.
/// It starts afresh with every measurement. Main thread only.
class LargeFilesViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root model makes it.")
    Q_PROPERTY(Content content READ content NOTIFY changed)
    Q_PROPERTY(QString invitationText READ invitationText NOTIFY changed)
    Q_PROPERTY(QString measuringText READ measuringText NOTIFY measuringTextChanged)
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool isPreparing READ isPreparing NOTIFY changed)
    Q_PROPERTY(QStringList sizeTitles READ sizeTitles CONSTANT)
    Q_PROPERTY(QStringList ageTitles READ ageTitles CONSTANT)
    Q_PROPERTY(QStringList kindTitles READ kindTitles CONSTANT)
    Q_PROPERTY(int size READ size WRITE setSize NOTIFY changed)
    Q_PROPERTY(int age READ age WRITE setAge NOTIFY changed)
    Q_PROPERTY(int kind READ kind WRITE setKind NOTIFY changed)
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY changed)
    Q_PROPERTY(QString notice MEMBER notice_ NOTIFY changed)
    Q_PROPERTY(QString failure READ failure NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY changed)
    Q_PROPERTY(QString planText READ planText NOTIFY changed)
    Q_PROPERTY(bool removedAny READ removedAny NOTIFY changed)
    Q_PROPERTY(QString resultText READ resultText NOTIFY changed)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(pebblenix::ListModel* files READ files CONSTANT)
    Q_PROPERTY(pebblenix::StorageAnalysisViewModel* storage READ storage CONSTANT)
    Q_PROPERTY(pebblenix::RemovalFlow* removal READ removal CONSTANT)

public:
    /// What stands on the screen; nothing for the moment in which a new result's files are judged.
    enum class Content { Invitation, Measuring, Nothing, List };
    Q_ENUM(Content)
    enum class State { Ready, Trashing, Done, Failed };
    Q_ENUM(State)

    LargeFilesViewModel(std::shared_ptr<StorageAnalysisViewModel> storage, FileScreenServices services);

    Content content() const;
    QString invitationText() const;
    QString measuringText() const;
    State state() const { return state_; }
    bool isBusy() const { return preparing_.isRunning() || removal_.isBusy(); }
    bool isPreparing() const { return preparing_.isRunning(); }

    // The filters, by their places among the titles.
    static QStringList sizeTitles();
    static QStringList ageTitles();
    static QStringList kindTitles();
    int size() const { return static_cast<int>(filters_.size); }
    int age() const { return static_cast<int>(filters_.age); }
    int kind() const { return static_cast<int>(filters_.kind); }
    void setSize(int place) { setFilters({static_cast<SizeFilter>(place), filters_.age, filters_.kind}); }
    void setAge(int place) { setFilters({filters_.size, static_cast<AgeFilter>(place), filters_.kind}); }
    void setKind(int place) { setFilters({filters_.size, filters_.age, static_cast<KindFilter>(place)}); }

    QString summaryText() const;
    QString failure() const;
    bool hasSelection() const { return !selection_.empty(); }
    QString selectionText() const;
    QString planText() const;
    bool removedAny() const;
    QString resultText() const;
    bool canUndo() const { return removal_.canUndo(); }

    ListModel* files() { return &rows_; }
    StorageAnalysisViewModel* storage() const { return storage_.get(); }
    RemovalFlow* removal() { return &removal_; }

    Q_INVOKABLE void toggle(const QString& key);
    Q_INVOKABLE void selectAllVisible();
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void reveal(const QString& key);
    /// Asks to confirm the ticked files that the filters show and that are still as they were measured.
    /// Their status is read off the main thread; a new measurement drops what is read.
    Q_INVOKABLE void prepareCandidates();
    Q_INVOKABLE void undoLastRun();

Q_SIGNALS:
    void changed();
    void measuringTextChanged();

private:
    /// A measurement with the verdicts of the path policy on its largest files.
    struct Judged {
        std::shared_ptr<const StorageScanResult> result;
        StorageScope scope;
        /// The measurement's largest files but those that already lie in a Trash.
        std::vector<ScannedFile> files;
        std::unordered_map<Path, QString> protectionReasons;
    };
    /// The ticked files that are still as they were measured, and the others.
    struct Prepared {
        TrashPlan plan;
        std::vector<Path> changed;
    };

    PathPolicy policyFor(const StorageScope& scope) const;
    void followRemoval();
    void followStorage();
    void adopt(Judged judged);
    void applyCandidates(Prepared prepared);
    void setFilters(LargeFileFilters filters);
    void moveSelectionToTrash(const TrashPlan& plan);
    void endRun(State state);
    void resetAfterRun();
    std::vector<LargeFileRow> visibleRows() const;
    void showFiles();

    std::shared_ptr<StorageAnalysisViewModel> storage_;
    FileScreenServices services_;
    Judged judged_;
    LargeFileFilters filters_;
    State state_ = State::Ready;
    PathSet selection_;
    PathSet removedPaths_;
    std::vector<Path> accessedRoots_;
    bool isResetPending_ = false;
    QString notice_;
    KeyedListModel<LargeFileRow> rows_;
    RemovalFlow removal_;
    TaskRunner judging_;
    TaskRunner preparing_;
};

} // namespace pebblenix
