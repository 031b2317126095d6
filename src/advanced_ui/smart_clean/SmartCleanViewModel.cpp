#include "advanced_ui/smart_clean/SmartCleanViewModel.h"

#include "core/BackgroundActivity.h"
#include "platform/ByteSum.h"
#include "platform/Cancelled.h"
#include "platform/Format.h"
#include "ui/support/QtText.h"

#include <QPointer>

#include <future>

namespace pebblenix {
namespace {

constexpr std::string_view notStoredNotice = "폴더 목록을 저장하지 못했습니다.";

std::string_view noticeOf(ScanFolderStore::Eligibility answer) {
    using enum ScanFolderStore::Eligibility;
    switch (answer) {
    case notADirectory: return "폴더를 선택해 주세요.";
    case tooBroad:
        return "너무 넓은 범위입니다. 홈 폴더 전체나 디스크 전체는 검사하지 않습니다. "
               "다운로드처럼 구체적인 폴더를 선택하세요.";
    case protectedLocation: return "시스템 폴더와 ~/Library는 중복 검사 대상으로 추가할 수 없습니다.";
    case alreadyCovered: return "이미 추가된 폴더이거나 추가된 폴더 안에 있습니다.";
    case notStored: return notStoredNotice;
    case eligible: break;
    }
    return {};
}

QString sectionText(std::int64_t count, std::int64_t bytes) {
    return composeText("{}개 선택 · 약 {}", count, formatBytes(bytes));
}

} // namespace

SmartCleanViewModel::SmartCleanViewModel(MaintenanceServices services, std::chrono::milliseconds tick)
    : services_(std::move(services)), folderStore_(services_.makeScanFolderStore()),
      removal_(Trash(services_.places), false) {
    countdown_.setTimerType(Qt::PreciseTimer);
    countdown_.setInterval(tick);
    connect(&countdown_, &QTimer::timeout, this, &SmartCleanViewModel::countDown);
    followRemoval();
}

void SmartCleanViewModel::reloadFolders() {
    std::vector<ScanFolderRow> rows;
    for (const Path& folder : folderStore_.loadScanFolders(*services_.access))
        rows.push_back({.key = rowKey(folder.string()), .path = displayPath(folder), .url = folder});
    folders_.setRows(std::move(rows));
}

void SmartCleanViewModel::addFolder() {
    if (isBusy())
        return;
    services_.access->chooseFolder([model = QPointer(this)](const std::optional<Path>& folder) {
        if (!model || !folder)
            return;
        model->announce(noticeOf(model->folderStore_.add(*folder)));
        model->reloadFolders();
    });
}

void SmartCleanViewModel::removeFolder(const QString& key) {
    const ScanFolderRow* row = folders_.find(key);
    if (isBusy() || !row)
        return;
    if (!folderStore_.remove(row->url))
        announce(notStoredNotice);
    reloadFolders();
}

void SmartCleanViewModel::scan() {
    if (isBusy())
        return;
    resetResults();
    // They become roots of deletion, and may have turned into links since they were shown.
    reloadFolders();
    for (const ScanFolderRow& folder : folders_.rows())
        if (services_.access->startAccessing(folder.url))
            heldRoots_.push_back(folder.url);
    scanCancelled_ = false;
    task_.start(
        [services = services_, roots = heldRoots_](TaskContext& task) {
            return BackgroundActivity::shared().run(
                "스마트 정리 검사", [&] { return search(services, roots, task.stopToken()); });
        },
        [this](Findings findings) { completeScan(std::move(findings)); },
        [this](const std::exception&) { abandonScan(); });
    enter(State::Scanning);
}

void SmartCleanViewModel::cancelScan() {
    if (state_ != State::Scanning)
        return;
    scanCancelled_ = true;
    task_.requestStop();
}

void SmartCleanViewModel::reset() {
    if (isBusy())
        return;
    resetResults();
    enter(State::Idle);
}

void SmartCleanViewModel::toggleCache(const QString& key) {
    const auto cache = std::ranges::find(choice_.caches, key,
                                         [](const CleanupCandidate& item) { return rowKey(item.id()); });
    if (state_ != State::Review || cache == choice_.caches.end() || !cache->isSelectable())
        return;
    const bool isSelected = choice_.cacheSelection.erase(cache->url) == 0;
    if (isSelected)
        choice_.cacheSelection.insert(cache->url);
    caches_.updateRow(key, [&](CacheRow& row) { row.isSelected = isSelected; });
    showSelection();
}

void SmartCleanViewModel::toggleDuplicate(const QString& key) {
    const DuplicateRow* copy = duplicates_.find(key);
    if (state_ != State::Review || !copy)
        return;
    if (!choice_.duplicates.toggle(copy->file.url, copy->groupID))
        return announce("그룹마다 최소 한 개는 남겨야 합니다.");
    duplicates_.updateRow(key, [](DuplicateRow& row) { row.isSelected = !row.isSelected; });
    showSelection();
}

void SmartCleanViewModel::setPermanentDuplicates(bool isOn) {
    if (state_ == State::Review && std::exchange(choice_.permanentDuplicates, isOn) != isOn)
        Q_EMIT changed();
}

QString SmartCleanViewModel::totalText() const {
    return composeText("정리 가능 약 {}",
                       formatBytes(addBytes(selectionSummary_.cacheBytes, selectionSummary_.duplicateBytes)));
}

QString SmartCleanViewModel::selectionText() const {
    return composeText("{}개 선택됨 (추정치입니다. 실제로 확보되는 공간과 다를 수 있습니다)",
                       selectionSummary_.cacheCount + selectionSummary_.duplicateCount);
}

QString SmartCleanViewModel::cacheText() const {
    return sectionText(selectionSummary_.cacheCount, selectionSummary_.cacheBytes);
}

QString SmartCleanViewModel::duplicateText() const {
    return sectionText(selectionSummary_.duplicateCount, selectionSummary_.duplicateBytes);
}

QString SmartCleanViewModel::unreadableText() const {
    return unreadableCount_ > 0 ? composeText("읽을 수 없어 건너뛴 항목 {}개", unreadableCount_) : QString();
}

SmartCleanViewModel::Findings SmartCleanViewModel::search(const MaintenanceServices& services,
                                                          const std::vector<Path>& folders,
                                                          const std::stop_token& stop) {
    auto caches = std::async(std::launch::async, [&] { return services.cacheCandidates(stop); });
    FolderDuplicateScanner::Outcome copies;
    if (!folders.empty())
        copies = services.makeFolderDuplicateScanner().scan(folders, stop);
    throwIfStopped(stop);
    return {.choice = SmartCleanChoice::proposed(caches.get(), std::move(copies.groups)),
            .unreadableCount = copies.unreadable};
}

void SmartCleanViewModel::completeScan(Findings findings) {
    if (scanCancelled_)
        return abandonScan();
    choice_ = std::move(findings.choice);
    unreadableCount_ = findings.unreadableCount;
    showChoice();
    enter(State::Review);
}

void SmartCleanViewModel::abandonScan() {
    reset();
    announce("검사를 중지했습니다.");
}

void SmartCleanViewModel::releaseHeldRoots() {
    for (const Path& folder : std::exchange(heldRoots_, {}))
        services_.access->stopAccessing(folder);
}

void SmartCleanViewModel::resetResults() {
    releaseHeldRoots();
    choice_ = {};
    unreadableCount_ = 0;
    notice_.clear();
    report_ = {};
    removal_.forgetLastRun();
    showChoice();
}

void SmartCleanViewModel::enter(State state) {
    state_ = state;
    Q_EMIT changed();
}

void SmartCleanViewModel::announce(std::string_view notice) {
    notice_ = displayText(notice);
    Q_EMIT changed();
}

void SmartCleanViewModel::showChoice() {
    std::vector<CacheRow> rows;
    rows.reserve(choice_.caches.size());
    for (const CleanupCandidate& cache : choice_.caches)
        rows.push_back(CacheRow::of(cache, choice_.cacheSelection.contains(cache.url)));
    caches_.setRows(std::move(rows));
    duplicates_.setRows(DuplicateRow::allOf(choice_.duplicates));
    showSelection();
}

void SmartCleanViewModel::showSelection() {
    const std::vector<CleanupCandidate> selected = choice_.selectedCaches();
    selectionSummary_ = {.cacheCount = std::ssize(selected),
                         .duplicateCount = std::ssize(choice_.duplicates.selected()),
                         .cacheBytes = sumBytes(selected, &CleanupCandidate::bytes),
                         .duplicateBytes = choice_.duplicates.selectedBytes()};
    Q_EMIT changed();
}

} // namespace pebblenix
