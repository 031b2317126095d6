#include "advanced_ui/support/CleanupListModel.h"

#include "ui/support/QtText.h"

namespace pebblenix {

CleanupListModel::CleanupListModel(MaintenanceServices services)
    : services_(std::move(services)), removal_(Trash(services_.places), services_.deleter != nullptr) {
    connect(&removal_, &RemovalFlow::changed, this, &CleanupListModel::changed);
    connect(&removal_, &RemovalFlow::confirmed, this, &CleanupListModel::moveToTrash);
    connect(&removal_, &RemovalFlow::removed, this, [this](const PathSet& paths) {
        dropRemoved(paths);
        showRows();
        std::erase_if(selection_, [this](const QString& key) { return !isSelectable(key); });
        Q_EMIT changed();
    });
    connect(&removal_, &RemovalFlow::failed, this, [this] { notice_ = displayText(journalFailureNotice); });
    connect(&removal_, &RemovalFlow::undone, this, [this](const RestoreReport& report) {
        notice_ = displayText(restoreNotice(report));
        load();
    });
}

RemovalResult CleanupListModel::result() const {
    return removal_.lastRun() ? describe(*removal_.lastRun()) : RemovalResult();
}

void CleanupListModel::appear() {
    if (!isLoaded_)
        load();
}

void CleanupListModel::load() {
    if (isBusy())
        return;
    scan_.start([scan = makeScan(),
                 services = services_](TaskContext& task) { return scan(services, task.stopToken()); },
                [this](const Adoption& adopt) {
                    adopt();
                    isLoaded_ = true;
                    selection_.clear();
                    update();
                });
    Q_EMIT changed();
}

void CleanupListModel::toggle(const QString& key) {
    std::set<QString> keys = selection_;
    if (keys.erase(key) == 0 && isSelectable(key))
        keys.insert(key);
    select(std::move(keys));
}

void CleanupListModel::clearSelection() {
    select({});
}

void CleanupListModel::requestRemoval() {
    if (isBusy())
        return;
    Proposal proposal = makePlan();
    notice_ = displayText(proposal.notice);
    beyondAccess_ = std::move(proposal.beyondAccess);
    removal_.ask(std::move(proposal.plan), proposal.needsReview);
}

void CleanupListModel::undo() {
    if (canUndo())
        removal_.undo();
}

void CleanupListModel::openFullDiskAccess() {
    if (beyondAccess_)
        services_.fileManager->reveal(*beyondAccess_);
}

void CleanupListModel::select(std::set<QString> keys) {
    if (isBusy() || keys == selection_)
        return;
    selection_ = std::move(keys);
    update();
}

void CleanupListModel::update() {
    showRows();
    Q_EMIT changed();
}

void CleanupListModel::moveToTrash(const TrashPlan& plan) {
    const PathSet offered = offeredPaths();
    const auto isOffered = [&](const CleanupCandidate& item) { return offered.contains(item.url); };
    if (!isBusy() && !plan.items.empty() && std::ranges::all_of(plan.items, isOffered))
        removal_.run(makeExecutor(), plan);
}

} // namespace pebblenix
