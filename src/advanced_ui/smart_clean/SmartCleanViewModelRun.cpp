#include "advanced_ui/smart_clean/SmartCleanViewModel.h"
#include "advanced_ui/support/OutcomeLabel.h"
#include "platform/Format.h"
#include "ui/support/QtText.h"

namespace pebblenix {
namespace {

constexpr int countdownStart = 5;
constexpr std::size_t problemsListed = 5;

std::string noticeOf(const SmartCleanPlan& prepared) {
    const bool isEmpty = prepared.plan.items.empty();
    if (prepared.changedSinceScan == 0)
        return isEmpty ? "정리할 항목이 없습니다." : "";
    return fmt::format("검사 이후 바뀐 파일 {}{}", prepared.changedSinceScan,
                       isEmpty ? "개를 제외하니 정리할 항목이 없습니다. 다시 검사하세요."
                               : "개는 제외했습니다.");
}

} // namespace

QString SmartCleanViewModel::disposalNote() {
    return composeText("안전한 캐시는 휴지통 없이 바로 삭제됩니다. "
                       "검토 필요 항목과 중복 파일은 휴지통으로 이동합니다(스위치를 켜면 즉시 삭제). "
                       "즉시 삭제가 있으면 시작 전 {}초 동안 취소할 수 있습니다.",
                       countdownStart);
}

bool SmartCleanViewModel::canClean() const {
    return state_ == State::Review && selectionSummary_.cacheCount + selectionSummary_.duplicateCount > 0;
}

void SmartCleanViewModel::clean() {
    if (!canClean())
        return;
    notice_.clear();
    task_.start([choice = choice_, finder = DuplicateFinder{.trash = Trash(services_.places)}](
                    TaskContext& task) { return makePlan(choice, finder, task.stopToken()); },
                [this](SmartCleanPlan prepared) { applyPlan(std::move(prepared)); });
    enter(State::Preparing);
}

QString SmartCleanViewModel::countdownText() const {
    return composeText("{}초 뒤에 삭제를 시작합니다. 삭제한 파일은 복구할 수 없습니다.", remainingSeconds_);
}

void SmartCleanViewModel::cancelCountdown() {
    if (state_ != State::Countdown)
        return;
    countdown_.stop();
    plan_ = {};
    notice_ = displayText("취소했습니다. 아무것도 삭제하지 않았습니다.");
    enter(State::Review);
}

QString SmartCleanViewModel::deletedText() const {
    if (report_.deletedCount() == 0)
        return {};
    return composeText("즉시 삭제 {}개 · 약 {} (복구할 수 없습니다)", report_.deletedCount(),
                       formatBytes(report_.deletedBytes()));
}

QString SmartCleanViewModel::trashedText() const {
    if (report_.trashedCount() == 0)
        return {};
    return composeText("휴지통으로 이동 {}개 · 약 {} (휴지통을 비워야 공간이 확보됩니다)",
                       report_.trashedCount(), formatBytes(report_.trashedBytes()));
}

QString SmartCleanViewModel::problemsTitle() const {
    const std::int64_t count = report_.skippedCount() + report_.failedCount();
    return count > 0 ? composeText("건너뜀/실패 {}개", count) : QString();
}

QStringList SmartCleanViewModel::problems() const {
    return problemLines(report_, problemsListed);
}

void SmartCleanViewModel::followRemoval() {
    connect(&removal_, &RemovalFlow::changed, this, &SmartCleanViewModel::changed);
    connect(&removal_, &RemovalFlow::removed, this, [this](const PathSet& paths) {
        choice_.remove(paths);
        showChoice();
    });
    connect(&removal_, &RemovalFlow::finished, this, [this](const TrashRunReport& report) {
        report_ = report;
        if (const std::string notice = report.recordNotice(); !notice.empty())
            notice_ = displayText(notice);
        enter(State::Done);
    });
    connect(&removal_, &RemovalFlow::failed, this, [this] { enter(State::Failed); });
    connect(&removal_, &RemovalFlow::undone, this,
            [this](const RestoreReport& report) { announce(restoreNotice(report)); });
}

void SmartCleanViewModel::applyPlan(SmartCleanPlan prepared) {
    notice_ = displayText(noticeOf(prepared));
    plan_ = std::move(prepared.plan);
    if (plan_.items.empty())
        return enter(State::Review);
    if (std::ranges::count(plan_.items, Disposal::permanent, &CleanupCandidate::disposal) == 0)
        return run();
    remainingSeconds_ = countdownStart;
    countdown_.start();
    enter(State::Countdown);
}

void SmartCleanViewModel::countDown() {
    if (--remainingSeconds_ == 0)
        return run();
    Q_EMIT changed();
}

void SmartCleanViewModel::run() {
    countdown_.stop();
    state_ = State::Running;
    removal_.run(services_.makeSmartCleanExecutor(heldRoots_), std::exchange(plan_, {}));
}

} // namespace pebblenix
