#pragma once

#include "advanced_ui/MaintenanceServices.h"
#include "advanced_ui/support/RemovalResult.h"
#include "ui/support/KeyedListModel.h"
#include "ui/support/RemovalFlow.h"

namespace pebblenix {

/// A screen that scans for a list, lets the user tick entries of it and removes those. A scan belongs to the
/// model and not to a view, so leaving the screen does not cut it short. Main thread only; while the model
/// is busy, its operations do nothing.
class CleanupListModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition makes it.")
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(QString planText READ planText NOTIFY changed)
    Q_PROPERTY(bool hasPlannedItems READ hasPlannedItems NOTIFY changed)
    Q_PROPERTY(bool needsFullDiskAccess READ needsFullDiskAccess NOTIFY changed)
    Q_PROPERTY(pebblenix::RemovalResult result READ result NOTIFY changed)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(pebblenix::ListModel* rows READ rows CONSTANT)
    Q_PROPERTY(pebblenix::RemovalFlow* removal READ removal CONSTANT)

public:
    bool isBusy() const { return isLoading() || removal_.isBusy(); }
    bool isLoaded() const { return isLoaded_; }
    bool isLoading() const { return scan_.isRunning(); }
    bool hasSelection() const { return !selection_.empty(); }
    QString notice() const { return notice_; }
    virtual QString planText() const = 0;
    bool hasPlannedItems() const { return !removal_.plan().items.empty(); }
    /// The last plan left items out that only full disk access would let it reach.
    bool needsFullDiskAccess() const { return beyondAccess_.has_value(); }
    RemovalResult result() const;
    bool canUndo() const { return !isBusy() && removal_.canUndo(); }
    virtual ListModel* rows() = 0;
    RemovalFlow* removal() { return &removal_; }

    /// Loads the first time only.
    Q_INVOKABLE void appear();
    /// Replaces the list and empties the selection. The last run can still be undone.
    Q_INVOKABLE void load();
    Q_INVOKABLE void toggle(const QString& key);
    Q_INVOKABLE void clearSelection();
    /// Asks to confirm the plan of the selection.
    Q_INVOKABLE void requestRemoval();
    /// Loads again afterwards.
    Q_INVOKABLE void undo();
    /// Linux has no settings page for that permission: this shows the first item left out in the file
    /// manager, where its permissions can be changed.
    Q_INVOKABLE void openFullDiskAccess();

Q_SIGNALS:
    void changed();

protected:
    struct Proposal {
        TrashPlan plan;
        /// What the run will leave out.
        std::string notice;
        bool needsReview = false;
        /// The first item left out for lack of full disk access.
        std::optional<Path> beyondAccess;
    };
    /// Takes a scan's list in, on the main thread.
    using Adoption = std::function<void()>;
    /// Runs off the main thread, so it must not touch the model.
    using Scan = std::function<Adoption(const MaintenanceServices&, const std::stop_token&)>;

    explicit CleanupListModel(MaintenanceServices services);

    const MaintenanceServices& services() const { return services_; }
    const TrashPlan& plan() const { return removal_.plan(); }
    bool isSelected(const QString& key) const { return selection_.contains(key); }
    /// Replaces the selection.
    void select(std::set<QString> keys);
    /// Shows the list and the selection as they now are.
    void update();

private:
    virtual Scan makeScan() = 0;
    /// Whether the row of that key is listed and may be ticked.
    virtual bool isSelectable(const QString& key) const = 0;
    /// Everything in the list that may be removed, ticked or not.
    virtual PathSet offeredPaths() const = 0;
    virtual Proposal makePlan() = 0;
    virtual TrashExecutor makeExecutor() const = 0;
    virtual void dropRemoved(const PathSet& paths) = 0;
    virtual RemovalResult describe(const TrashRunReport& report) const = 0;
    virtual void showRows() = 0;

    void moveToTrash(const TrashPlan& plan);

    const MaintenanceServices services_;
    bool isLoaded_ = false;
    std::set<QString> selection_;
    QString notice_;
    std::optional<Path> beyondAccess_;
    RemovalFlow removal_;
    TaskRunner scan_;
};

} // namespace pebblenix
