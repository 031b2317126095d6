#include "ui/support/RemovalFlow.h"

#include "platform/FileStatus.h"

#include <fmt/format.h>

namespace pebblenix {
namespace {

std::int64_t countRestorable(const TrashRunReport& run, const Trash& trash) {
    return std::ranges::count_if(run.records, [&](const TrashRecord& record) {
        return record.isTrashed() && canRestore(record, run, trash);
    });
}

struct Undone {
    /// Absent when nothing could be put back any more, so nothing was tried.
    std::optional<RestoreReport> report;
    PathSet paths;
};

Undone undoRun(const TrashRunReport& run, const Trash& trash) {
    if (countRestorable(run, trash) == 0)
        return {};
    Undone undone{restore(run, trash)};
    for (const TrashRecord& record : run.records)
        if (record.trashedTo && !itemExists(*record.trashedTo) && itemExists(record.original))
            undone.paths.insert(record.original);
    return undone;
}

} // namespace

RemovalFlow::RemovalFlow(Trash trash, bool canDeleteImmediately)
    : trash_(std::move(trash)), canDeleteImmediately_(canDeleteImmediately) {}

void RemovalFlow::ask(TrashPlan plan, bool needsReview) {
    plan_ = std::move(plan);
    isConfirming_ = true;
    isAcknowledged_ = false;
    needsReview_ = needsReview;
    isReviewed_ = false;
    Q_EMIT changed();
}

void RemovalFlow::setDeleteImmediately(bool isOn) {
    if (!canDeleteImmediately_ || isOn == deleteImmediately_)
        return;
    deleteImmediately_ = isOn;
    isAcknowledged_ = false;
    Q_EMIT changed();
}

void RemovalFlow::setAcknowledged(bool isAcknowledged) {
    if (std::exchange(isAcknowledged_, isAcknowledged) != isAcknowledged)
        Q_EMIT changed();
}

void RemovalFlow::setReviewed(bool isReviewed) {
    if (std::exchange(isReviewed_, isReviewed) != isReviewed)
        Q_EMIT changed();
}

bool RemovalFlow::canConfirm() const {
    return isConfirming_ && (!deleteImmediately_ || isAcknowledged_) && (!needsReview_ || isReviewed_);
}

void RemovalFlow::confirm() {
    if (!canConfirm())
        return;
    isConfirming_ = false;
    const bool isPermanent = std::exchange(deleteImmediately_, false);
    TrashPlan plan = std::exchange(plan_, {});
    Q_EMIT confirmed(isPermanent ? markedPermanent(std::move(plan)) : std::move(plan), isPermanent);
    Q_EMIT changed();
}

void RemovalFlow::cancel() {
    if (!std::exchange(isConfirming_, false))
        return;
    Q_EMIT cancelled();
    Q_EMIT changed();
}

void RemovalFlow::run(TrashExecutor executor, TrashPlan plan) {
    const std::size_t itemCount = plan.items.size();
    run(itemCount,
        [executor = std::move(executor), plan = std::move(plan)](const TrashProgressCallback& progress) {
            return executor.withActivity(plan, true, progress);
        });
}

void RemovalFlow::run(std::size_t itemCount, Job job) {
    if (isBusy())
        return;
    check_.discard();
    task_.start(
        [this, job = std::move(job)](TaskContext& task) {
            return job([&](const TrashProgress& progress) {
                task.post([this, progress] { applyProgress(progress); });
            });
        },
        [this](TrashRunReport report) {
            lastRun_ = report;
            restorable_ = report.trashedCount();
            progress_.setValue(std::nullopt);
            Q_EMIT finished(report);
            Q_EMIT changed();
        },
        [this](const std::exception&) {
            progress_.setValue(std::nullopt);
            Q_EMIT failed();
            Q_EMIT changed();
        });
    progress_.setValue(TrashProgress{.total = static_cast<std::int64_t>(itemCount)});
    Q_EMIT changed();
}

void RemovalFlow::forgetLastRun() {
    check_.discard();
    restorable_ = 0;
    if (std::exchange(lastRun_, std::nullopt))
        Q_EMIT changed();
}

bool RemovalFlow::canUndo() const {
    return !isBusy() && lastRun_ && restorable_ > 0;
}

void RemovalFlow::checkUndo() {
    // A place that was taken may have become free again, so a run that has no undo now is asked too.
    if (isBusy() || !lastRun_ || lastRun_->trashedCount() == 0)
        return;
    check_.start([run = *lastRun_, trash = trash_](TaskContext&) { return countRestorable(run, trash); },
                 [this, id = lastRun_->id](std::int64_t count) {
                     if (lastRun_ && lastRun_->id == id && std::exchange(restorable_, count) != count)
                         Q_EMIT changed();
                 });
}

void RemovalFlow::undo() {
    if (!canUndo())
        return;
    check_.discard();
    task_.start([run = *lastRun_, trash = trash_](TaskContext&) { return undoRun(run, trash); },
                [this](const Undone& result) {
                    restorable_ = 0;
                    if (result.report) {
                        lastRun_.reset();
                        Q_EMIT undone(*result.report, result.paths);
                    }
                    Q_EMIT changed();
                });
    Q_EMIT changed();
}

void RemovalFlow::applyProgress(const TrashProgress& progress) {
    progress_.setValue(progress);
    PathSet paths;
    for (const TrashRecord& record : progress.finished)
        if (record.isRemoved())
            paths.insert(record.original);
    if (!paths.empty())
        Q_EMIT removed(paths);
}

std::string restoreNotice(const RestoreReport& report) {
    if (report.skipped.empty())
        return fmt::format("{}개를 원래 위치로 되돌렸습니다.", report.restored);
    return fmt::format("{}개를 되돌렸고 {}개는 되돌리지 못했습니다: {}", report.restored,
                       report.skipped.size(), report.skipped.front());
}

} // namespace pebblenix
