#include "advanced_ui/caches/CachesViewModel.h"

#include "advanced_ui/support/OutcomeLabel.h"
#include "core/BackgroundActivity.h"
#include "platform/ByteSum.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "ui/support/QtText.h"

namespace pebblenix {
namespace {

constexpr std::size_t problemsListed = 5;

std::string sizeOf(const std::vector<CleanupCandidate>& caches) {
    return formatBytes(sumBytes(caches, &CleanupCandidate::bytes));
}

/// They stay in the plan: the executor looks again, and records those it skips.
std::string noticeOfBlocked(const std::vector<CleanupCandidate>& caches,
                            const std::set<std::string>& running) {
    std::vector<std::string> titles;
    for (const CleanupCandidate& cache : caches)
        if (std::ranges::any_of(cache.blockedWhileRunning,
                                [&](const auto& id) { return running.contains(id); }))
            titles.push_back(cache.title);
    if (titles.empty())
        return {};
    return fmt::format("실행 중인 앱의 캐시는 건너뜁니다: {}. 앱을 종료한 뒤 다시 시도하세요.",
                       joinParts(titles, ", "));
}

} // namespace

QString CachesViewModel::selectionText() const {
    const std::vector<CleanupCandidate> selected = selectedCandidates();
    return composeText("선택 {}개 · 약 {} (추정)", selected.size(), sizeOf(selected));
}

QString CachesViewModel::explanation() const {
    const Places& places = services().places;
    const auto caches = places.disposableCaches();
    const QString shown =
        caches ? "알려진 개발 도구 캐시와 " + displayPathFromHome(*caches, places.home) + " 안의 앱별 캐시만"
               : QString("알려진 개발 도구 캐시만");
    return shown + " 보여 줍니다. macOS·Apple 캐시와 출처를 알 수 없는 폴더는 선택할 수 없습니다.";
}

QString CachesViewModel::planText() const {
    return composeText("{}개 폴더 · 약 {} (추정)", plan().items.size(), sizeOf(plan().items));
}

void CachesViewModel::selectAllSafe() {
    std::set<QString> keys;
    for (const CleanupCandidate& cache : candidates_)
        if (cache.risk == CleanupRisk::safeCandidate)
            keys.insert(rowKey(cache.id()));
    select(std::move(keys));
}

CleanupListModel::Scan CachesViewModel::makeScan() {
    return [this](const MaintenanceServices& engine, const std::stop_token& stop) {
        auto found =
            BackgroundActivity::shared().run("캐시 분석", [&] { return engine.cacheCandidates(stop); });
        return [this, found = std::move(found)] { candidates_ = found; };
    };
}

bool CachesViewModel::isSelectable(const QString& key) const {
    const CacheRow* row = rows_.find(key);
    return row && row->isSelectable;
}

PathSet CachesViewModel::offeredPaths() const {
    PathSet paths;
    for (const CleanupCandidate& cache : candidates_)
        if (cache.isSelectable())
            paths.insert(cache.url);
    return paths;
}

CleanupListModel::Proposal CachesViewModel::makePlan() {
    const std::vector<CleanupCandidate> items = selectedCandidates();
    return {.plan = {.items = items},
            .notice = noticeOfBlocked(items, services().running->runningBundleIDs()),
            .needsReview =
                std::ranges::count(items, CleanupRisk::reviewRequired, &CleanupCandidate::risk) > 0};
}

void CachesViewModel::dropRemoved(const PathSet& paths) {
    std::erase_if(candidates_, [&](const CleanupCandidate& cache) { return paths.contains(cache.url); });
}

RemovalResult CachesViewModel::describe(const TrashRunReport& report) const {
    return {.statusTitle = displayText(report.summary()),
            .detail = report.trashedCount() > 0 ? "휴지통을 비워야 디스크 공간이 확보됩니다."
                                                : "삭제한 만큼 디스크 공간이 확보됩니다.",
            .problems = resultLines(report, problemsListed)};
}

void CachesViewModel::showRows() {
    std::vector<CacheRow> rows;
    rows.reserve(candidates_.size());
    for (const CleanupCandidate& cache : candidates_)
        rows.push_back(CacheRow::of(cache, isSelected(rowKey(cache.id()))));
    rows_.setRows(std::move(rows));
}

std::vector<CleanupCandidate> CachesViewModel::selectedCandidates() const {
    std::vector<CleanupCandidate> selected;
    std::ranges::copy_if(candidates_, std::back_inserter(selected),
                         [this](const CleanupCandidate& cache) { return isSelected(rowKey(cache.id())); });
    return selected;
}

} // namespace pebblenix
