#include "ui/files/LargeFilesViewModel.h"

#include "platform/ByteSum.h"
#include "platform/Format.h"
#include "ui/support/QtText.h"

namespace pebblenix {
namespace {

std::optional<CleanupCandidate> candidateIfUnchanged(const ScannedFile& file) {
    const auto fingerprint = FileFingerprint::tryCapture(file.url);
    if (!fingerprint || fingerprint->kind != FileFingerprint::Kind::file ||
        fingerprint->size != file.logicalSize || fingerprint->modifiedAt != file.modifiedAt)
        return std::nullopt;
    return CleanupCandidate{.url = file.url,
                            .title = std::string(file.url.name()),
                            .reason = "대용량 파일",
                            .bytes = file.allocatedSize,
                            .fingerprint = *fingerprint};
}

} // namespace

LargeFilesViewModel::LargeFilesViewModel(std::shared_ptr<StorageAnalysisViewModel> storage,
                                         FileScreenServices services)
    : storage_(std::move(storage)), services_(std::move(services)),
      removal_(Trash(services_.places), services_.deleter != nullptr) {
    using Storage = StorageAnalysisViewModel;
    connect(storage_.get(), &Storage::stateChanged, this, &LargeFilesViewModel::followStorage);
    connect(storage_.get(), &Storage::progressChanged, this, &LargeFilesViewModel::measuringTextChanged);
    connect(storage_.get(), &Storage::measurementStarted, this, &LargeFilesViewModel::measuringTextChanged);
    connect(storage_.get(), &Storage::measurementStarted, this, &LargeFilesViewModel::resetAfterRun);
    followRemoval();
    followStorage();
}

LargeFilesViewModel::Content LargeFilesViewModel::content() const {
    if (storage_->isScanning())
        return Content::Measuring;
    if (!storage_->state().result)
        return Content::Invitation;
    return judged_.result ? Content::List : Content::Nothing;
}

QString LargeFilesViewModel::invitationText() const {
    const StorageState& measurement = storage_->state();
    return displayText(measurement.kind == StorageState::Kind::failed
                           ? measurement.message
                           : "디스크 분석과 같은 스캔 결과를 사용합니다.");
}

QString LargeFilesViewModel::measuringText() const {
    return composeText("스캔 중… {}개 파일", formatCount(storage_->state().filesSeen));
}

QStringList LargeFilesViewModel::sizeTitles() {
    return {LargeFileFilters::sizeTitles.begin(), LargeFileFilters::sizeTitles.end()};
}

QStringList LargeFilesViewModel::ageTitles() {
    return {LargeFileFilters::ageTitles.begin(), LargeFileFilters::ageTitles.end()};
}

QStringList LargeFilesViewModel::kindTitles() {
    return {LargeFileFilters::kindTitles.begin(), LargeFileFilters::kindTitles.end()};
}

QString LargeFilesViewModel::summaryText() const {
    return composeText("{}개 · 측정 범위: {}", formatCount(rows_.count()), judged_.scope.label);
}

QString LargeFilesViewModel::failure() const {
    return state_ == State::Failed ? displayText(journalFailureNotice) : QString();
}

QString LargeFilesViewModel::selectionText() const {
    if (selection_.empty())
        return displayText("선택한 파일 없음 · 위 목록에서 정리할 파일을 체크하세요");
    const std::int64_t selectedBytes = sumBytes(
        rows_.rows(), [](const LargeFileRow& row) { return row.isSelected ? row.file.allocatedSize : 0; });
    return composeText("선택 {}개 · 약 {} (추정)", formatCount(std::ssize(selection_)),
                       formatBytes(selectedBytes));
}

QString LargeFilesViewModel::planText() const {
    const std::vector<CleanupCandidate>& items = removal_.plan().items;
    return composeText("{}개 파일 · 약 {} (추정)", formatCount(std::ssize(items)),
                       formatBytes(sumBytes(items, &CleanupCandidate::bytes)));
}

bool LargeFilesViewModel::removedAny() const {
    return removal_.lastRun() && removal_.lastRun()->removedCount() > 0;
}

QString LargeFilesViewModel::resultText() const {
    const auto& run = removal_.lastRun();
    if (!run)
        return {};
    const std::int64_t problems = run->skippedCount() + run->failedCount();
    return problems > 0 ? composeText("{} · 건너뜀 {}개", run->summary(), formatCount(problems))
                        : displayText(run->summary());
}

void LargeFilesViewModel::toggle(const QString& key) {
    const LargeFileRow* row = rows_.find(key);
    if (isBusy() || !row || !row->protectionReason.isEmpty())
        return;
    if (selection_.erase(row->file.url) == 0)
        selection_.insert(row->file.url);
    showFiles();
}

void LargeFilesViewModel::selectAllVisible() {
    if (isBusy())
        return;
    for (const LargeFileRow& row : rows_.rows())
        if (row.protectionReason.isEmpty())
            selection_.insert(row.file.url);
    showFiles();
}

void LargeFilesViewModel::clearSelection() {
    if (isBusy())
        return;
    selection_.clear();
    showFiles();
}

void LargeFilesViewModel::reveal(const QString& key) {
    if (const LargeFileRow* row = rows_.find(key))
        services_.fileManager->reveal(row->file.url);
}

void LargeFilesViewModel::prepareCandidates() {
    if (isBusy() || selection_.empty())
        return;
    std::vector<ScannedFile> selected;
    for (const LargeFileRow& row : rows_.rows())
        if (row.isSelected)
            selected.push_back(row.file);
    notice_.clear();
    // A stalled network or removable volume holds up a status read for as long as it likes.
    preparing_.start(
        [selected = std::move(selected)](TaskContext& task) {
            Prepared prepared;
            for (const ScannedFile& file : selected) {
                if (task.stopToken().stop_requested())
                    break;
                if (auto candidate = candidateIfUnchanged(file))
                    prepared.plan.items.push_back(std::move(*candidate));
                else
                    prepared.changed.push_back(file.url);
            }
            return prepared;
        },
        [this](Prepared prepared) { applyCandidates(std::move(prepared)); });
    Q_EMIT changed();
}

void LargeFilesViewModel::undoLastRun() {
    if (!isBusy())
        removal_.undo();
}

PathPolicy LargeFilesViewModel::policyFor(const StorageScope& scope) const {
    PathPolicy policy{scope.roots, PathPolicy::defaultDeniedRoots()};
    std::ranges::copy(services_.places.libraryFolders(), std::back_inserter(policy.deniedRoots));
    policy.deniedRoots.push_back(services_.places.applications);
    return policy;
}

void LargeFilesViewModel::followRemoval() {
    connect(&removal_, &RemovalFlow::changed, this, &LargeFilesViewModel::changed);
    connect(&removal_, &RemovalFlow::confirmed, this, &LargeFilesViewModel::moveSelectionToTrash);
    connect(&removal_, &RemovalFlow::removed, this, [this](const PathSet& paths) {
        for (const Path& path : paths) {
            removedPaths_.insert(path);
            selection_.erase(path);
        }
        showFiles();
    });
    connect(&removal_, &RemovalFlow::finished, this, [this](const TrashRunReport& report) {
        if (const std::string notice = report.recordNotice(); !notice.empty())
            notice_ = displayText(notice);
        endRun(State::Done);
    });
    connect(&removal_, &RemovalFlow::failed, this, [this] { endRun(State::Failed); });
    connect(&removal_, &RemovalFlow::undone, this, [this](const RestoreReport& report, const PathSet& paths) {
        std::erase_if(removedPaths_, [&](const Path& path) { return paths.contains(path); });
        notice_ = displayText(restoreNotice(report));
        showFiles();
        endRun(State::Ready);
    });
}

void LargeFilesViewModel::followStorage() {
    const StorageState& measurement = storage_->state();
    if (!measurement.result) {
        judging_.discard();
        preparing_.discard();
        judged_ = {};
    } else if (measurement.result != judged_.result) {
        // The policy and the Trash read the disk for every file, which is too much for the main thread.
        judging_.start(
            [measurement, policy = policyFor(measurement.scope),
             trash = Trash(services_.places)](TaskContext& task) {
                Judged judged{measurement.result, measurement.scope};
                TrashedFolders trashedFolders(trash);
                for (const ScannedFile& file : judged.result->largest) {
                    if (task.stopToken().stop_requested())
                        break;
                    // What lies in a Trash is on its way out already, and its space comes back only when
                    // the Trash is emptied.
                    if (trashedFolders.hold(file.url))
                        continue;
                    judged.files.push_back(file);
                    if (const PolicyDecision decision = policy.evaluate(file.url); decision.denial)
                        judged.protectionReasons.emplace(file.url, displayText(*decision.denial));
                }
                return judged;
            },
            [this](Judged judged) { adopt(std::move(judged)); });
    }
    showFiles();
}

void LargeFilesViewModel::adopt(Judged judged) {
    // A refresh behind the list keeps the ticks, except on files that are no longer the ones ticked.
    PathSet stillSelected;
    for (const ScannedFile& file : judged.files)
        if (judged_.result && selection_.contains(file.url) && !judged.protectionReasons.contains(file.url) &&
            std::ranges::count(judged_.files, file) > 0)
            stillSelected.insert(file.url);
    selection_ = std::move(stillSelected);
    judged_ = std::move(judged);
    // What was read for the confirmation belongs to the measurement before.
    preparing_.discard();
    showFiles();
}

void LargeFilesViewModel::applyCandidates(Prepared prepared) {
    for (const Path& path : prepared.changed)
        selection_.erase(path);
    if (!prepared.changed.empty())
        notice_ = composeText(
            "스캔 이후 바뀌었거나 없어진 파일 {}개는 제외했습니다. 다시 분석하면 목록이 갱신됩니다.",
            prepared.changed.size());
    showFiles();
    if (!prepared.plan.items.empty())
        removal_.ask(std::move(prepared.plan));
}

void LargeFilesViewModel::setFilters(LargeFileFilters filters) {
    if (std::exchange(filters_, filters) == filters)
        return;
    rows_.resetRows(visibleRows());
    Q_EMIT changed();
}

void LargeFilesViewModel::moveSelectionToTrash(const TrashPlan& plan) {
    if (isBusy() || !judged_.result)
        return;
    for (const Path& root : judged_.scope.roots)
        if (const auto folder = services_.access->folder(root.string());
            folder && services_.access->startAccessing(*folder))
            accessedRoots_.push_back(*folder);
    state_ = State::Trashing;
    removal_.run(services_.makeExecutor(policyFor(judged_.scope), CleanupSource::largeFiles), plan);
}

void LargeFilesViewModel::endRun(State state) {
    for (const Path& root : std::exchange(accessedRoots_, {}))
        services_.access->stopAccessing(root);
    state_ = state;
    if (isResetPending_)
        resetAfterRun();
}

void LargeFilesViewModel::resetAfterRun() {
    preparing_.discard();
    isResetPending_ = isBusy();
    if (isResetPending_)
        return;
    removal_.cancel();
    removal_.forgetLastRun();
    selection_.clear();
    removedPaths_.clear();
    notice_.clear();
    state_ = State::Ready;
    showFiles();
}

std::vector<LargeFileRow> LargeFilesViewModel::visibleRows() const {
    std::vector<LargeFileRow> rows;
    if (!judged_.result)
        return rows;
    for (const ScannedFile& file : filters_.query(currentDate()).apply(judged_.files)) {
        if (removedPaths_.contains(file.url))
            continue;
        const auto reason = judged_.protectionReasons.find(file.url);
        rows.push_back({FileRow::of(file, selection_.contains(file.url)),
                        reason == judged_.protectionReasons.end() ? QString() : reason->second});
    }
    return rows;
}

void LargeFilesViewModel::showFiles() {
    rows_.setRows(visibleRows());
    Q_EMIT changed();
}

} // namespace pebblenix
