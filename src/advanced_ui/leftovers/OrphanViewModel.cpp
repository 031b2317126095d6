#include "advanced_ui/leftovers/OrphanViewModel.h"

#include "advanced_ui/leftovers/LeftoverLine.h"
#include "maintenance/apps/AppCatalog.h"
#include "maintenance/leftovers/OrphanLeftoverScanner.h"
#include "platform/ByteSum.h"
#include "platform/Format.h"
#include "platform/FullDiskAccess.h"
#include "platform/Text.h"
#include "ui/support/QtText.h"

namespace pebblenix {
namespace {

constexpr std::array quickSelectKinds{LeftoverKind::preferences, LeftoverKind::caches,
                                      LeftoverKind::applicationScripts};

bool isQuickSelectable(const OrphanApp& group) {
    return group.isSelectable() && std::ranges::all_of(group.leftovers, [](const AppLeftover& leftover) {
               return std::ranges::count(quickSelectKinds, leftover.kind) > 0;
           });
}

CleanupCandidate candidateOf(const AppLeftover& leftover, const std::string& bundleID) {
    return {.url = leftover.url,
            .title = fmt::format("{} · {}", bundleID, title(leftover.kind)),
            .reason = leftover.reason,
            .bytes = leftover.bytes.value_or(0),
            .risk = CleanupRisk::reviewRequired,
            .fingerprint = *leftover.fingerprint,
            .blockedWhileRunning = {bundleID}};
}

/// Names the groups that are meant; empty when there is none.
std::string noticeNaming(fmt::format_string<std::string> pattern, const std::vector<OrphanApp>& groups,
                         const std::function<bool(const OrphanApp&)>& isMeant) {
    std::vector<std::string> identifiers;
    for (const OrphanApp& group : groups)
        if (isMeant(group))
            identifiers.push_back(group.bundleID);
    return identifiers.empty() ? std::string() : fmt::format(pattern, joinParts(identifiers, ", "));
}

std::string noticeOfRunning(const std::vector<OrphanApp>& groups, const std::set<std::string>& running) {
    return noticeNaming("실행 중인 앱의 데이터는 건너뜁니다: {}. 앱을 종료한 뒤 다시 시도하세요.", groups,
                        [&](const OrphanApp& group) { return running.contains(group.bundleID); });
}

/// An application may have been put back or installed since the scan. Takes its group out, and says so.
std::string spareInstalled(std::vector<OrphanApp>& groups, const std::set<std::string>& installed) {
    const auto isInstalled = [&](const OrphanApp& group) {
        return isOwnedByInstalledApp(group.bundleID, installed);
    };
    std::string notice = noticeNaming("다시 설치된 앱의 데이터는 건너뜁니다: {}.", groups, isInstalled);
    std::erase_if(groups, isInstalled);
    return notice;
}

std::string noticeOfContainers(int leftOut) {
    if (leftOut == 0)
        return {};
    return fmt::format("컨테이너 {}개는 옮기지 않습니다. 시스템 설정 > 개인정보 보호 및 보안 > "
                       "전체 디스크 접근 권한에서 Pebblenix를 허용하면 옮길 수 있습니다.",
                       leftOut);
}

} // namespace

OrphanViewModel::OrphanViewModel(MaintenanceServices services) : CleanupListModel(std::move(services)) {
    connect(removal(), &RemovalFlow::finished, this, &OrphanViewModel::applyReport);
}

QString OrphanViewModel::tabTitle() const {
    return isLoaded() ? composeText("삭제된 앱의 찌꺼기 ({})",
                                    std::ranges::count_if(groups_, &OrphanApp::isSelectable))
                      : "삭제된 앱의 찌꺼기";
}

QString OrphanViewModel::reclaimableText() const {
    const std::int64_t reclaimableBytes = sumBytes(
        groups_, [](const OrphanApp& group) { return group.isSelectable() ? group.totalBytes() : 0; });
    return isLoaded() ? displayText(formatBytes(reclaimableBytes)) : "—";
}

int OrphanViewModel::quickSelectCount() const {
    return static_cast<int>(std::ranges::count_if(groups_, isQuickSelectable));
}

QString OrphanViewModel::quickSelectText() const {
    return composeText("환경설정·캐시만 모두 선택 ({})", quickSelectCount());
}

QString OrphanViewModel::planText() const {
    return composeText("{}개 앱 · {}개 위치 · 약 {} (예상)", selectedGroups().size(), plan().items.size(),
                       formatBytes(sumBytes(plan().items, &CleanupCandidate::bytes)));
}

void OrphanViewModel::selectCertain() {
    selectGroups([](const OrphanApp& group) { return group.tier() == AppLeftoverTier::certain; });
}

void OrphanViewModel::selectQuickKinds() {
    selectGroups(isQuickSelectable);
}

void OrphanViewModel::toggleExpanded(const QString& key) {
    if (expanded_.erase(key) == 0)
        expanded_.insert(key);
    showRows();
}

CleanupListModel::Scan OrphanViewModel::makeScan() {
    return [this](const MaintenanceServices& engine, const std::stop_token& stop) {
        return [this, found = engine.scanOrphans(stop)] {
            groups_ = found;
            failures_.clear();
        };
    };
}

bool OrphanViewModel::isSelectable(const QString& key) const {
    const OrphanRow* row = rows_.find(key);
    return row && row->isSelectable;
}

PathSet OrphanViewModel::offeredPaths() const {
    PathSet paths;
    for (const OrphanApp& group : groups_)
        if (group.isSelectable())
            for (const AppLeftover& leftover : group.leftovers)
                paths.insert(leftover.url);
    return paths;
}

CleanupListModel::Proposal OrphanViewModel::makePlan() {
    std::vector<OrphanApp> groups = selectedGroups();
    const std::string spared = spareInstalled(groups, AppCatalog(services().places).installedBundleIDs());
    const bool reachesContainers = hasFullDiskAccess();
    Proposal proposal{.needsReview =
                          std::ranges::count(groups, AppLeftoverTier::review, &OrphanApp::tier) > 0};
    int containersLeftOut = 0;
    for (const OrphanApp& group : groups) {
        for (const AppLeftover& leftover : group.leftovers) {
            if (leftover.kind == LeftoverKind::container && !reachesContainers) {
                ++containersLeftOut;
                proposal.beyondAccess = proposal.beyondAccess.value_or(leftover.url);
            } else if (leftover.isSelectable()) {
                proposal.plan.items.push_back(candidateOf(leftover, group.bundleID));
            }
        }
    }
    proposal.notice = joinParts({spared, noticeOfRunning(groups, services().running->runningBundleIDs()),
                                 noticeOfContainers(containersLeftOut)},
                                "\n");
    return proposal;
}

void OrphanViewModel::dropRemoved(const PathSet& paths) {
    for (OrphanApp& group : groups_)
        std::erase_if(group.leftovers,
                      [&](const AppLeftover& leftover) { return paths.contains(leftover.url); });
    std::erase_if(groups_, [](const OrphanApp& group) { return group.leftovers.empty(); });
}

RemovalResult OrphanViewModel::describe(const TrashRunReport& report) const {
    return RemovalResult::of(report, "찌꺼기를 휴지통으로 옮겼습니다");
}

void OrphanViewModel::showRows() {
    std::vector<OrphanRow> rows;
    rows.reserve(groups_.size());
    for (const OrphanApp& group : groups_)
        rows.push_back(rowOf(group));
    rows_.setRows(std::move(rows));
}

std::vector<OrphanApp> OrphanViewModel::selectedGroups() const {
    std::vector<OrphanApp> selected;
    std::ranges::copy_if(groups_, std::back_inserter(selected),
                         [this](const OrphanApp& group) { return isSelected(rowKey(group.bundleID)); });
    return selected;
}

void OrphanViewModel::selectGroups(bool (*isWanted)(const OrphanApp&)) {
    std::set<QString> keys;
    for (const OrphanApp& group : groups_)
        if (isWanted(group))
            keys.insert(rowKey(group.bundleID));
    select(std::move(keys));
}

void OrphanViewModel::applyReport(const TrashRunReport& report) {
    for (const TrashRecord& record : report.problems())
        failures_[record.original] = displayText(record.outcome.reason);
    clearSelection();
    showRows();
}

OrphanRow OrphanViewModel::rowOf(const OrphanApp& group) const {
    const QString key = rowKey(group.bundleID);
    OrphanRow row{.key = key,
                  .name = displayText(group.displayName()),
                  .bundleID = displayText(group.bundleID),
                  .badge = Badge::of(group.tier(), !group.isSelectable() && group.hasUnmeasured()),
                  .locationsText = composeText("위치 {}개", group.leftovers.size()),
                  .sizeText = displayText(group.sizeText()),
                  .isSelectable = group.isSelectable(),
                  .isSelected = isSelected(key)};
    QStringList reasons;
    for (const AppLeftover& leftover : group.leftovers) {
        const auto failure = failures_.find(leftover.url);
        const QString reason = failure == failures_.end() ? QString() : failure->second;
        if (!reason.isEmpty())
            reasons.append(reason);
        if (expanded_.contains(key))
            row.leftovers.append(QVariant::fromValue(LeftoverLine::of(leftover, reason)));
    }
    if (!reasons.isEmpty()) {
        row.failuresText = composeText("{}개 실패", reasons.size());
        row.firstFailure = reasons.front();
    }
    return row;
}

} // namespace pebblenix
