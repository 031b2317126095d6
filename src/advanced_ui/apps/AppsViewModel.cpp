#include "advanced_ui/apps/AppsViewModel.h"

#include "platform/ByteSum.h"
#include "platform/Cancelled.h"
#include "platform/FileError.h"
#include "platform/FileStatus.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "ui/support/QtText.h"

namespace pebblenix {
namespace {

std::vector<AppRow> readApps(const MaintenanceServices& services, const std::stop_token& stop) {
    std::vector<AppRow> rows;
    for (InstalledApp& app : services.listInstalledApps(stop)) {
        throwIfStopped(stop);
        rows.push_back(AppRow::read(std::move(app)));
    }
    return rows;
}

std::int64_t bytesOf(const AppLeftoverRow& row) {
    return row.leftover.bytes.value_or(0);
}

} // namespace

AppsViewModel::AppsViewModel(MaintenanceServices services)
    : services_(std::move(services)), removal_(Trash(services_.places), services_.deleter != nullptr) {
    followRemoval();
}

QString AppsViewModel::listStatus() const {
    return isLoaded_ && isLoading() ? "목록을 새로 불러오는 중…" : composeText("앱 {}개", appCount());
}

void AppsViewModel::setQuery(const QString& query) {
    if (std::exchange(query_, query) == query)
        return;
    filteredApps_.resetRows(matchingApps());
    Q_EMIT changed();
}

void AppsViewModel::setSortByName(bool isOn) {
    if (std::exchange(sortByName_, isOn) == isOn)
        return;
    filteredApps_.resetRows(matchingApps());
    Q_EMIT changed();
}

QString AppsViewModel::totalText() const {
    if (!selected_ || isLoadingLeftovers())
        return "…";
    return displayText(
        formatBytes(addBytes(selected_->app.bundleBytes, sumBytes(leftovers_.rows(), bytesOf))));
}

QString AppsViewModel::totalCaption() const {
    const bool hasUnmeasuredLeftovers = std::ranges::any_of(leftovers_.rows(), [](const AppLeftoverRow& row) {
        return !row.leftover.bytes || !row.leftover.readable;
    });
    return composeText("앱 {} + 남은 데이터{}", formatBytes(selectedApp().app.bundleBytes),
                       hasUnmeasuredLeftovers ? " (일부 읽을 수 없음)" : "");
}

bool AppsViewModel::canRequestRemoval() const {
    return selected_ && blockedReason_.isEmpty() && !isLoadingLeftovers() && !removal_.isBusy();
}

QString AppsViewModel::question() const {
    return composeText("{}을(를) 제거할까요?", selected_ ? selected_->app.name : "앱");
}

QString AppsViewModel::removalText() const {
    const std::int64_t tickedBytes = sumBytes(
        leftovers_.rows(), [](const AppLeftoverRow& row) { return row.isTicked ? bytesOf(row) : 0; });
    return composeText("약 {} (예상)", formatBytes(addBytes(pendingBundle_.bytes, tickedBytes)));
}

QString AppsViewModel::progressTitle() const {
    return composeText("{}을(를) 휴지통으로 옮기는 중…", pendingBundle_.title);
}

RemovalResult AppsViewModel::result() const {
    if (!removal_.lastRun())
        return {};
    return RemovalResult::of(*removal_.lastRun(), pendingBundle_.title + "을(를) 휴지통으로 옮겼습니다",
                             pendingBundle_.url);
}

void AppsViewModel::refresh() {
    // Starting the first listing over would only keep the screen empty for longer.
    if (removal_.isBusy() || (isLoading() && !isLoaded_))
        return;
    std::vector<AppRow> remaining = apps_;
    std::erase_if(remaining, [](const AppRow& row) { return !itemExists(row.app.url); });
    load();
    showApps(std::move(remaining));
}

void AppsViewModel::select(const QString& key) {
    if (!isBrowsing())
        return;
    const bool isAnother = key != selectedApp().key;
    setSelection(key);
    if (isAnother) {
        notice_.clear();
        scanLeftovers();
    }
    removal_.forgetLastRun();
    Q_EMIT changed();
}

void AppsViewModel::requestRemoval() {
    if (!isBrowsing() || !selected_ || isLoadingLeftovers())
        return;
    try {
        if (checkEligibility()) {
            pendingBundle_ = AppRemovalItem::bundleOf(selected_->app);
            leftovers_.updateRows([](AppLeftoverRow& row) {
                row.isTicked = row.leftover.tier == AppLeftoverTier::certain && row.leftover.isSelectable();
            });
            notice_.clear();
            removal_.ask();
        }
    } catch (const FileError&) {
        notice_ = "앱 정보를 읽을 수 없어 제거하지 않습니다.";
    }
    Q_EMIT changed();
}

void AppsViewModel::toggle(const QString& key) {
    if (!removal_.isConfirming())
        return;
    leftovers_.updateRow(
        key, [](AppLeftoverRow& row) { row.isTicked = !row.isTicked && row.leftover.isSelectable(); });
    Q_EMIT changed();
}

void AppsViewModel::revealBundle() {
    if (removal_.lastRun())
        services_.fileManager->reveal(pendingBundle_.url);
}

void AppsViewModel::followRemoval() {
    connect(&removal_, &RemovalFlow::changed, this, &AppsViewModel::changed);
    connect(&removal_, &RemovalFlow::cancelled, this, [this] { removal_.setDeleteImmediately(false); });
    connect(&removal_, &RemovalFlow::confirmed, this,
            [this](const TrashPlan&, bool isPermanent) { remove(isPermanent); });
    connect(&removal_, &RemovalFlow::finished, this, [this] {
        setSelection({});
        refresh();
    });
    connect(&removal_, &RemovalFlow::failed, this, [this] { notice_ = displayText(journalFailureNotice); });
    connect(&removal_, &RemovalFlow::undone, this, [this](const RestoreReport& report) {
        notice_ = displayText(restoreNotice(report));
        refresh();
    });
}

void AppsViewModel::load() {
    listing_.start([services = services_](TaskContext& task) { return readApps(services, task.stopToken()); },
                   [this](std::vector<AppRow> apps) {
                       isLoaded_ = true;
                       showApps(std::move(apps));
                   });
}

void AppsViewModel::showApps(std::vector<AppRow> apps) {
    apps_ = std::move(apps);
    filteredApps_.setRows(matchingApps());
    // The leftovers were judged, and a removal prepared, for that very bundle and its number of copies.
    const AppRow before = selectedApp();
    const bool isUnchanged = std::ranges::any_of(apps_, [&](const AppRow& row) {
        return row.app.url == before.app.url && row.app.extraCopies == before.app.extraCopies;
    });
    setSelection(isUnchanged ? before.key : QString());
    Q_EMIT changed();
}

std::vector<AppRow> AppsViewModel::matchingApps() const {
    std::vector<AppRow> rows;
    std::ranges::copy_if(apps_, std::back_inserter(rows),
                         [query = query_.trimmed()](const AppRow& row) { return row.matches(query); });
    if (sortByName_)
        std::ranges::stable_sort(
            rows, [](const AppRow& a, const AppRow& b) { return nameLess(a.app.name, b.app.name); });
    return rows;
}

void AppsViewModel::setSelection(const QString& key) {
    if (const auto row = std::ranges::find(apps_, key, &AppRow::key); row != apps_.end()) {
        selected_ = *row;
        blockedReason_ = displayText(services_.eligibility(row->app).reason());
    } else {
        selected_.reset();
        leftoverScan_.discard();
        leftovers_.setRows({});
    }
}

void AppsViewModel::scanLeftovers() {
    if (!selected_)
        return;
    leftovers_.setRows({});
    std::vector<InstalledApp> installed;
    std::ranges::transform(apps_, std::back_inserter(installed), &AppRow::app);
    leftoverScan_.start(
        [services = services_, app = selected_->app, installed = std::move(installed)](TaskContext& task) {
            return services.scanAppLeftovers(app, installed, task.stopToken());
        },
        [this](const std::vector<AppLeftover>& found) {
            std::vector<AppLeftoverRow> rows;
            rows.reserve(found.size());
            for (const AppLeftover& leftover : found)
                rows.push_back({.key = rowKey(leftover.id()), .leftover = leftover});
            leftovers_.setRows(std::move(rows));
            Q_EMIT changed();
        });
}

bool AppsViewModel::checkEligibility() {
    blockedReason_ = displayText(services_.eligibility(selectedApp().app).reason());
    if (!blockedReason_.isEmpty())
        notice_ = blockedReason_;
    return blockedReason_.isEmpty();
}

AppRemovalPlan AppsViewModel::makePlan(bool isPermanent) const {
    AppRemovalPlan plan{.app = selectedApp().app, .bundle = pendingBundle_, .permanent = isPermanent};
    for (const AppLeftoverRow& row : leftovers_.rows())
        if (row.isTicked && row.leftover.fingerprint)
            plan.leftovers.push_back({.url = row.leftover.url,
                                      .title = std::string(title(row.leftover.kind)),
                                      .bytes = bytesOf(row),
                                      .fingerprint = *row.leftover.fingerprint});
    return plan;
}

void AppsViewModel::remove(bool isPermanent) {
    if (!selected_ || !checkEligibility())
        return;
    // A listing that overlaps the removal would show the bundle half gone.
    listing_.discard();
    const AppRemovalPlan plan = makePlan(isPermanent);
    removal_.run(plan.leftovers.size() + 1, [executor = services_.makeAppRemovalExecutor(),
                                             plan](const TrashProgressCallback& progress) {
        return executor.execute(plan, true, progress);
    });
}

} // namespace pebblenix
