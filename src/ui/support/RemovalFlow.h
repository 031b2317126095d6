#pragma once

#include "core/trash/TrashExecutor.h"
#include "core/trash/TrashRestore.h"
#include "ui/support/TaskRunner.h"
#include "ui/support/TrashProgressModel.h"

#include <unordered_set>

namespace pebblenix {

using PathSet = std::unordered_set<Path>;

/// Confirm, run, result, undo: the course that every removing screen takes. A screen's model owns one,
/// starts its steps and follows its signals; `RemovalSheet` and `TrashProgressCard` show it. All file work
/// happens off the main thread. Destroying it waits for a run, so that the run's journal is finished.
class RemovalFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A removal belongs to a screen model.")
    Q_PROPERTY(bool isConfirming READ isConfirming NOTIFY changed)
    Q_PROPERTY(bool canDeleteImmediately READ canDeleteImmediately CONSTANT)
    Q_PROPERTY(bool deleteImmediately READ deleteImmediately WRITE setDeleteImmediately NOTIFY changed)
    Q_PROPERTY(bool isAcknowledged READ isAcknowledged WRITE setAcknowledged NOTIFY changed)
    Q_PROPERTY(bool needsReview READ needsReview NOTIFY changed)
    Q_PROPERTY(bool isReviewed READ isReviewed WRITE setReviewed NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY changed)
    Q_PROPERTY(pebblenix::TrashProgressModel* progress READ progress CONSTANT)

public:
    /// Does a whole run on the calling thread, or throws having touched nothing.
    using Job = std::function<TrashRunReport(const TrashProgressCallback&)>;

    RemovalFlow(Trash trash, bool canDeleteImmediately);

    /// Opens the confirmation of `plan`, with both acknowledgements cleared. With `needsReview` the user
    /// must also say that they have looked at its doubtful items.
    void ask(TrashPlan plan = {}, bool needsReview = false);
    bool isConfirming() const { return isConfirming_; }
    /// What was last asked about; empty once it is confirmed.
    const TrashPlan& plan() const { return plan_; }

    bool canDeleteImmediately() const { return canDeleteImmediately_; }
    /// Lasts until the next confirmation is over. Changing it clears the acknowledgement.
    bool deleteImmediately() const { return deleteImmediately_; }
    void setDeleteImmediately(bool isOn);
    bool isAcknowledged() const { return isAcknowledged_; }
    void setAcknowledged(bool isAcknowledged);
    bool needsReview() const { return needsReview_; }
    bool isReviewed() const { return isReviewed_; }
    void setReviewed(bool isReviewed);
    bool canConfirm() const;

    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();

    /// Does nothing while busy.
    void run(TrashExecutor executor, TrashPlan plan);
    void run(std::size_t itemCount, Job job);
    bool isRunning() const { return progress_.isKnown(); }
    /// While running or undoing.
    bool isBusy() const { return task_.isRunning(); }
    TrashProgressModel* progress() { return &progress_; }

    /// A run that fails leaves the one before it in place.
    const std::optional<TrashRunReport>& lastRun() const { return lastRun_; }
    void forgetLastRun();
    /// While some item of the last run could be put back when that was last looked at: its items may have
    /// been put back or emptied from the Trash elsewhere since.
    bool canUndo() const;
    /// Looks again, off the main thread, whether the last run can still be undone. A screen calls it each
    /// time it is shown.
    Q_INVOKABLE void checkUndo();
    /// Looks once more first: when nothing can be put back any more, it only stops offering the undo.
    void undo();

Q_SIGNALS:
    /// Any of the state above; it follows each of the signals below.
    void changed();
    /// The model answers with `run`. With `isPermanent`, the items of `plan` are already marked so.
    void confirmed(const pebblenix::TrashPlan& plan, bool isPermanent);
    void cancelled();
    /// While the run goes on: the items trashed or deleted since the last time.
    void removed(const pebblenix::PathSet& paths);
    void finished(const pebblenix::TrashRunReport& report);
    /// The journal could not be written, so nothing was touched.
    void failed();
    /// `paths` are back in their places.
    void undone(const pebblenix::RestoreReport& report, const pebblenix::PathSet& paths);

private:
    void applyProgress(const TrashProgress& progress);

    Trash trash_;
    bool canDeleteImmediately_;
    TrashPlan plan_;
    bool isConfirming_ = false;
    bool deleteImmediately_ = false;
    bool isAcknowledged_ = false;
    bool needsReview_ = false;
    bool isReviewed_ = false;
    TrashProgressModel progress_;
    std::optional<TrashRunReport> lastRun_;
    /// Of the items of `lastRun_`, those that could be put back when last looked at.
    std::int64_t restorable_ = 0;
    TaskRunner task_;
    TaskRunner check_;
};

/// What most screens say on `RemovalFlow::failed`.
inline constexpr std::string_view journalFailureNotice =
    "작업 기록을 저장할 수 없어 아무것도 휴지통으로 옮기지 않았습니다.";

/// How many items came back, and the first reason when some did not.
std::string restoreNotice(const RestoreReport& report);

} // namespace pebblenix
