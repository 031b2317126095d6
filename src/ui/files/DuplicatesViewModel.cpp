#include "ui/files/DuplicatesViewModel.h"

#include "core/BackgroundActivity.h"
#include "platform/ByteSum.h"
#include "platform/Format.h"
#include "scanner/DuplicateCollector.h"
#include "ui/support/QtText.h"

#include <QPointer>

namespace pebblenix {
namespace {

constexpr std::size_t problemsListed = 5;

} // namespace

DuplicatesViewModel::DuplicatesViewModel(FileScreenServices services, DuplicateFinder finder)
    : services_(std::move(services)), finder_(std::move(finder)),
      removal_(Trash(services_.places), services_.deleter != nullptr) {
    followRemoval();
}

bool DuplicatesViewModel::showsGroups() const {
    // After a run that could not start, the groups are still there for another attempt.
    return state_ == State::Failed ? rows_.count() > 0 : state_ != State::Idle && state_ != State::Scanning;
}

QString DuplicatesViewModel::scannedRootText() const {
    return scannedRoot_ ? displayPath(*scannedRoot_) : QString();
}

QString DuplicatesViewModel::scanStageLabel() const {
    if (!scanProgress_)
        return displayText("파일 목록을 읽는 중…");
    const auto& [stage, done, total] = *scanProgress_;
    if (stage == DuplicateStage::sizing)
        return displayText("같은 크기의 파일을 찾는 중…");
    return composeText("{}{}/{}", stage == DuplicateStage::quickHash ? "앞부분 비교 중 " : "해시 계산 중 ",
                       done, total);
}

QString DuplicatesViewModel::unreadableText() const {
    return unreadableCount_ > 0 ? composeText("읽을 수 없어 비교하지 못한 파일: {}개", unreadableCount_)
                                : QString();
}

QString DuplicatesViewModel::summaryText() const {
    return composeText("중복 그룹 {}개 · 확보 가능 약 {} (추정)", selection_.groups().size(),
                       formatBytes(selection_.reclaimableBytes()));
}

QString DuplicatesViewModel::selectionText() const {
    return composeText("선택 {}개 · 약 {} (추정) — 휴지통으로 이동합니다. 휴지통을 비워야 공간이 확보됩니다.",
                       selection_.selected().size(), formatBytes(selection_.selectedBytes()));
}

QString DuplicatesViewModel::planText() const {
    const std::vector<CleanupCandidate>& items = removal_.plan().items;
    return composeText("{}개 파일 · 약 {} (추정)", items.size(),
                       formatBytes(sumBytes(items, &CleanupCandidate::bytes)));
}

bool DuplicatesViewModel::removedAny() const {
    return removal_.lastRun() && removal_.lastRun()->removedCount() > 0;
}

QString DuplicatesViewModel::resultText() const {
    return removal_.lastRun() ? displayText(removal_.lastRun()->summary()) : QString();
}

QString DuplicatesViewModel::problemsTitle() const {
    const std::size_t count = removal_.lastRun() ? removal_.lastRun()->problems().size() : 0;
    return count > 0 ? composeText("옮기지 않은 파일 {}개", count) : QString();
}

QStringList DuplicatesViewModel::problemLines() const {
    QStringList lines;
    if (!removal_.lastRun())
        return lines;
    std::vector<TrashRecord> problems = removal_.lastRun()->problems();
    problems.resize(std::min(problems.size(), problemsListed));
    for (const TrashRecord& record : problems)
        lines.append(composeText("{}: {}{}", record.original.name(),
                                 record.outcome.kind == TrashOutcome::Kind::failed ? "실패 — " : "",
                                 record.outcome.reason));
    return lines;
}

QString DuplicatesViewModel::spaceNote() const {
    if (!removedAny())
        return {};
    return displayText(removal_.lastRun()->trashedCount() > 0 ? "휴지통을 비워야 디스크 공간이 확보됩니다."
                                                              : "삭제한 만큼 디스크 공간이 확보됩니다.");
}

void DuplicatesViewModel::chooseFolderAndScan() {
    if (isBusy())
        return;
    services_.access->chooseFolder([model = QPointer(this)](const std::optional<Path>& folder) {
        if (model && folder && !model->isBusy())
            model->scan(*folder);
    });
}

void DuplicatesViewModel::cancelScan() {
    if (state_ == State::Scanning)
        task_.requestStop();
}

void DuplicatesViewModel::toggleSelection(const QString& key) {
    const DuplicateRow* row = rows_.find(key);
    if (isBusy() || !row)
        return;
    if (!selection_.toggle(row->file.url, row->groupID))
        notice_ = displayText("그룹마다 최소 한 개는 남겨야 합니다.");
    showSelection();
}

void DuplicatesViewModel::selectAllButRecommended(const QString& key) {
    const DuplicateRow* row = rows_.find(key);
    if (isBusy() || !row)
        return;
    selection_.selectAllButRecommended(row->groupID);
    showSelection();
}

void DuplicatesViewModel::clearSelection() {
    if (isBusy())
        return;
    selection_.clear();
    showSelection();
}

void DuplicatesViewModel::reveal(const QString& key) {
    if (const DuplicateRow* row = rows_.find(key))
        services_.fileManager->reveal(row->file.url);
}

void DuplicatesViewModel::preparePlan() {
    if (isBusy() || !hasSelection())
        return;
    notice_.clear();
    task_.start([selection = selection_,
                 finder = finder_](TaskContext& task) { return selection.plan(finder, task.stopToken()); },
                [this](DuplicatePlan prepared) {
                    if (prepared.excludedCount > 0)
                        notice_ = composeText("스캔 이후 바뀌었거나 읽을 수 없는 파일 {}개는 제외했습니다.",
                                              prepared.excludedCount);
                    selection_.deselect(prepared.disproved);
                    showSelection();
                    if (!prepared.plan.items.empty())
                        removal_.ask(std::move(prepared.plan));
                });
    Q_EMIT changed();
}

void DuplicatesViewModel::undoLastRun() {
    if (canUndoLastRun())
        removal_.undo();
}

DuplicatesViewModel::Search
DuplicatesViewModel::runDuplicateScan(const Path& root, const DuplicateFinder& finder,
                                      const DuplicateFinder::ProgressHandler& progress,
                                      const std::stop_token& stop) {
    // The user chose the folder and ticks every copy alone, so all of it is searched, and a folder that
    // cannot be read fails the search.
    const CollectedFiles collected = DuplicateCollector{.minBytes = finder.minBytes}.collect({root}, stop);
    Search search{.result = finder.find(collected.files, progress, stop),
                  .skippedCount = collected.unreadable};
    search.result.cancelled |= stop.stop_requested();
    return search;
}

void DuplicatesViewModel::followRemoval() {
    connect(&removal_, &RemovalFlow::changed, this, &DuplicatesViewModel::changed);
    connect(&removal_, &RemovalFlow::confirmed, this, &DuplicatesViewModel::trashPlan);
    connect(&removal_, &RemovalFlow::removed, this, [this](const PathSet& paths) {
        selection_.remove(paths);
        showGroups();
    });
    connect(&removal_, &RemovalFlow::finished, this, [this](const TrashRunReport& report) {
        if (const std::string notice = report.recordNotice(); !notice.empty())
            notice_ = displayText(notice);
        enter(State::Done);
    });
    connect(&removal_, &RemovalFlow::failed, this, [this] { enter(State::Failed, journalFailureNotice); });
    connect(&removal_, &RemovalFlow::undone, this, [this](const RestoreReport& report) {
        notice_ = composeText("{}{}", restoreNotice(report),
                              report.skipped.empty() ? " 목록은 다시 검사하면 갱신됩니다." : "");
        clearSelection();
        enter(State::Ready);
    });
}

void DuplicatesViewModel::scan(const Path& folder) {
    if (heldAccess_)
        services_.access->stopAccessing(*std::exchange(heldAccess_, std::nullopt));
    if (!services_.access->startAccessing(folder)) {
        notice_ = displayText("폴더에 접근할 수 없습니다. 다른 폴더를 선택해 주세요.");
        Q_EMIT changed();
        return;
    }
    heldAccess_ = scannedRoot_ = folder;
    selection_ = {};
    unreadableCount_ = 0;
    notice_.clear();
    removal_.forgetLastRun();
    applyScanProgress(std::nullopt);

    task_.start(
        [this, folder, finder = finder_](TaskContext& task) {
            const auto report = [&](const DuplicateProgress& progress) {
                const auto show = [this, progress] { applyScanProgress(progress); };
                // The next report may be a very large file away.
                if (progress.done == progress.total)
                    task.post(show);
                else
                    task.postProgress(show);
            };
            return BackgroundActivity::shared().run(
                "중복 파일 검사", [&] { return runDuplicateScan(folder, finder, report, task.stopToken()); });
        },
        [this](Search search) { applySearch(std::move(search)); },
        [this](const std::exception&) { enter(State::Failed, "폴더를 읽는 중 오류가 발생했습니다."); });
    enter(State::Scanning);
    showGroups();
}

void DuplicatesViewModel::applyScanProgress(std::optional<DuplicateProgress> progress) {
    if (std::exchange(scanProgress_, progress) != progress)
        Q_EMIT scanProgressChanged();
}

void DuplicatesViewModel::applySearch(Search search) {
    if (search.result.cancelled) {
        notice_ = displayText("검사를 중지했습니다.");
        return enter(State::Idle);
    }
    selection_ = DuplicateSelection(std::move(search.result.groups));
    unreadableCount_ = std::ssize(search.result.unreadable) + search.skippedCount;
    showGroups();
    enter(State::Ready);
}

void DuplicatesViewModel::trashPlan(const TrashPlan& plan) {
    if (isBusy() || !scannedRoot_)
        return;
    removal_.run(services_.makeExecutor({{*scannedRoot_}, PathPolicy::defaultDeniedRoots()},
                                        CleanupSource::duplicateFiles),
                 plan);
    enter(State::Trashing);
}

void DuplicatesViewModel::enter(State state, std::string_view failure) {
    state_ = state;
    failure_ = displayText(failure);
    Q_EMIT changed();
}

void DuplicatesViewModel::showGroups() {
    rows_.setRows(DuplicateRow::allOf(selection_));
    Q_EMIT changed();
}

void DuplicatesViewModel::showSelection() {
    rows_.updateRows(
        [&](DuplicateRow& row) { row.isSelected = selection_.selected().contains(row.file.url); });
    Q_EMIT changed();
}

} // namespace pebblenix
