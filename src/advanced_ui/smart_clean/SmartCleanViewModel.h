#pragma once

#include "advanced_ui/MaintenanceServices.h"
#include "advanced_ui/caches/CacheRow.h"
#include "maintenance/smart_clean/SmartCleanPlan.h"
#include "ui/files/FileRow.h"
#include "ui/support/KeyedListModel.h"
#include "ui/support/RemovalFlow.h"

#include <QTimer>

namespace pebblenix {

struct ScanFolderRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString path MEMBER path)

public:
    QString key;
    QString path;
    Path url;

    bool operator==(const ScanFolderRow&) const = default;
};

/// Finds caches and the duplicates in the registered folders in one scan, proposes a selection and cleans
/// it. A run that deletes anything at once starts only after a countdown that can be cancelled. Main thread
/// only; an operation that does not fit the state does nothing.
class SmartCleanViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition makes it.")
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(pebblenix::ListModel* folders READ folders CONSTANT)
    Q_PROPERTY(pebblenix::ListModel* caches READ caches CONSTANT)
    Q_PROPERTY(pebblenix::ListModel* duplicates READ duplicates CONSTANT)
    Q_PROPERTY(bool permanentDuplicates READ permanentDuplicates WRITE setPermanentDuplicates NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY changed)
    Q_PROPERTY(QString cacheText READ cacheText NOTIFY changed)
    Q_PROPERTY(QString duplicateText READ duplicateText NOTIFY changed)
    Q_PROPERTY(QString unreadableText READ unreadableText NOTIFY changed)
    Q_PROPERTY(QString disposalNote READ disposalNote CONSTANT)
    Q_PROPERTY(bool canClean READ canClean NOTIFY changed)
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY changed)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY changed)
    Q_PROPERTY(pebblenix::TrashProgressModel* progress READ progress CONSTANT)
    Q_PROPERTY(QString deletedText READ deletedText NOTIFY changed)
    Q_PROPERTY(QString trashedText READ trashedText NOTIFY changed)
    Q_PROPERTY(QString problemsTitle READ problemsTitle NOTIFY changed)
    Q_PROPERTY(QStringList problems READ problems NOTIFY changed)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(pebblenix::RemovalFlow* removal READ removal CONSTANT)

public:
    enum class State { Idle, Scanning, Review, Preparing, Countdown, Running, Done, Failed };
    Q_ENUM(State)

    static constexpr std::chrono::milliseconds defaultTick{1000};

    /// `tick` is the length of one step of the countdown.
    explicit SmartCleanViewModel(MaintenanceServices services, std::chrono::milliseconds tick = defaultTick);

    State state() const { return state_; }
    bool isBusy() const { return task_.isRunning() || countdown_.isActive() || removal_.isBusy(); }
    QString notice() const { return notice_; }

    ListModel* folders() { return &folders_; }
    /// Reads the registered folders anew, in any state.
    Q_INVOKABLE void reloadFolders();
    Q_INVOKABLE void addFolder();
    Q_INVOKABLE void removeFolder(const QString& key);

    /// Forgets the last results, and with them the run that could be undone.
    Q_INVOKABLE void scan();
    Q_INVOKABLE void cancelScan();
    Q_INVOKABLE void reset();

    ListModel* caches() { return &caches_; }
    ListModel* duplicates() { return &duplicates_; }
    Q_INVOKABLE void toggleCache(const QString& key);
    Q_INVOKABLE void toggleDuplicate(const QString& key);
    /// Every scan turns it off.
    bool permanentDuplicates() const { return choice_.permanentDuplicates; }
    void setPermanentDuplicates(bool isOn);
    QString totalText() const;
    QString selectionText() const;
    QString cacheText() const;
    QString duplicateText() const;
    QString unreadableText() const;
    static QString disposalNote();

    bool canClean() const;
    /// Compares the ticked duplicates with their keepers once more, counts down when needed, and runs.
    Q_INVOKABLE void clean();
    int remainingSeconds() const { return remainingSeconds_; }
    QString countdownText() const;
    Q_INVOKABLE void cancelCountdown();
    TrashProgressModel* progress() { return removal_.progress(); }

    // The last run's result, which an undo leaves standing; each is empty when it has nothing to count.
    QString deletedText() const;
    QString trashedText() const;
    QString problemsTitle() const;
    QStringList problems() const;
    bool canUndo() const { return removal_.canUndo(); }
    Q_INVOKABLE void undo() { removal_.undo(); }
    RemovalFlow* removal() { return &removal_; }

Q_SIGNALS:
    void changed();

private:
    struct SelectionSummary {
        std::int64_t cacheCount = 0;
        std::int64_t duplicateCount = 0;
        std::int64_t cacheBytes = 0;
        std::int64_t duplicateBytes = 0;
    };
    struct Findings {
        SmartCleanChoice choice;
        std::int64_t unreadableCount = 0;
    };

    /// Throws `Cancelled` after a stop.
    static Findings search(const MaintenanceServices& services, const std::vector<Path>& folders,
                           const std::stop_token& stop);
    void followRemoval();
    void completeScan(Findings findings);
    void abandonScan();
    void releaseHeldRoots();
    void resetResults();
    void applyPlan(SmartCleanPlan prepared);
    void countDown();
    void run();
    void enter(State state);
    void announce(std::string_view notice);
    void showChoice();
    void showSelection();

    const MaintenanceServices services_;
    const ScanFolderStore folderStore_;
    State state_ = State::Idle;
    QString notice_;
    /// The folders of the last scan, in which the run may remove files.
    std::vector<Path> heldRoots_;
    bool scanCancelled_ = false;
    SmartCleanChoice choice_;
    SelectionSummary selectionSummary_;
    std::int64_t unreadableCount_ = 0;
    /// What the countdown leads to.
    TrashPlan plan_;
    int remainingSeconds_ = 0;
    QTimer countdown_;
    TrashRunReport report_;
    KeyedListModel<ScanFolderRow> folders_;
    KeyedListModel<CacheRow> caches_;
    KeyedListModel<DuplicateRow> duplicates_;
    RemovalFlow removal_;
    /// The scan, or the preparing of a plan.
    TaskRunner task_;
};

} // namespace pebblenix
