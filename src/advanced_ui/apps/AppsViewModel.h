#pragma once

#include "advanced_ui/MaintenanceServices.h"
#include "advanced_ui/apps/AppRows.h"
#include "advanced_ui/support/RemovalResult.h"
#include "ui/support/KeyedListModel.h"
#include "ui/support/RemovalFlow.h"

namespace pebblenix {

/// The installed applications, the leftovers of the selected one, and its removal. Listings and scans belong
/// to the model and not to a view, and only the latest of each is ever shown. Main thread only.
class AppsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition makes it.")
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(int appCount READ appCount NOTIFY changed)
    Q_PROPERTY(QString listStatus READ listStatus NOTIFY changed)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    Q_PROPERTY(bool sortByName READ sortByName WRITE setSortByName NOTIFY changed)
    Q_PROPERTY(pebblenix::ListModel* filteredApps READ filteredApps CONSTANT)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(pebblenix::AppRow selectedApp READ selectedApp NOTIFY changed)
    Q_PROPERTY(bool isLoadingLeftovers READ isLoadingLeftovers NOTIFY changed)
    Q_PROPERTY(pebblenix::ListModel* leftovers READ leftovers CONSTANT)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(QString totalCaption READ totalCaption NOTIFY changed)
    Q_PROPERTY(QString blockedReason READ blockedReason NOTIFY changed)
    Q_PROPERTY(bool canRequestRemoval READ canRequestRemoval NOTIFY changed)
    Q_PROPERTY(QString question READ question NOTIFY changed)
    Q_PROPERTY(QString removalText READ removalText NOTIFY changed)
    Q_PROPERTY(QString progressTitle READ progressTitle NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(pebblenix::RemovalResult result READ result NOTIFY changed)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(pebblenix::RemovalFlow* removal READ removal CONSTANT)

public:
    explicit AppsViewModel(MaintenanceServices services);

    bool isLoaded() const { return isLoaded_; }
    bool isLoading() const { return listing_.isRunning(); }
    /// Whatever the query hides.
    int appCount() const { return static_cast<int>(apps_.size()); }
    QString listStatus() const;
    QString query() const { return query_; }
    void setQuery(const QString& query);
    bool sortByName() const { return sortByName_; }
    void setSortByName(bool isOn);
    KeyedListModel<AppRow>* filteredApps() { return &filteredApps_; }

    bool hasSelection() const { return selected_.has_value(); }
    /// An empty row without a selection.
    AppRow selectedApp() const { return selected_.value_or(AppRow()); }
    bool isLoadingLeftovers() const { return leftoverScan_.isRunning(); }
    KeyedListModel<AppLeftoverRow>* leftovers() { return &leftovers_; }
    QString totalText() const;
    QString totalCaption() const;
    /// As of the last selection or refresh; a removal checks again.
    QString blockedReason() const { return blockedReason_; }
    bool canRequestRemoval() const;

    QString question() const;
    QString removalText() const;
    QString progressTitle() const;
    QString notice() const { return notice_; }
    RemovalResult result() const;
    bool canUndo() const { return removal_.canUndo(); }
    RemovalFlow* removal() { return &removal_; }

    /// Drops the applications that are gone at once, and lists all anew. Does nothing during a removal.
    Q_INVOKABLE void refresh();
    /// Also dismisses the last removal's result. Does nothing while one is confirmed or runs.
    Q_INVOKABLE void select(const QString& key);
    /// Asks to confirm, with the certain leftovers ticked.
    Q_INVOKABLE void requestRemoval();
    Q_INVOKABLE void toggle(const QString& key);
    Q_INVOKABLE void undo() { removal_.undo(); }
    /// Shows the bundle that the last removal could not move.
    Q_INVOKABLE void revealBundle();

Q_SIGNALS:
    void changed();

private:
    bool isBrowsing() const { return !removal_.isConfirming() && !removal_.isBusy(); }
    void followRemoval();
    void load();
    void showApps(std::vector<AppRow> apps);
    std::vector<AppRow> matchingApps() const;
    void setSelection(const QString& key);
    void scanLeftovers();
    /// Says why in the notice when the selected application may not go.
    bool checkEligibility();
    AppRemovalPlan makePlan(bool isPermanent) const;
    void remove(bool isPermanent);

    const MaintenanceServices services_;
    /// Largest first.
    std::vector<AppRow> apps_;
    bool isLoaded_ = false;
    QString query_;
    bool sortByName_ = false;
    KeyedListModel<AppRow> filteredApps_;
    std::optional<AppRow> selected_;
    QString blockedReason_;
    KeyedListModel<AppLeftoverRow> leftovers_;
    /// The bundle as it was when the last confirmation opened; it then names the run and its result.
    AppRemovalItem pendingBundle_;
    QString notice_;
    RemovalFlow removal_;
    TaskRunner listing_;
    TaskRunner leftoverScan_;
};

} // namespace pebblenix
