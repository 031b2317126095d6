#pragma once

#include "advanced_ui/leftovers/OrphanRow.h"
#include "advanced_ui/support/CleanupListModel.h"

namespace pebblenix {

/// What deleted applications left behind. The user ticks whole applications, and none is ticked beforehand.
class OrphanViewModel final : public pebblenix::CleanupListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition makes it.")
    Q_PROPERTY(QString tabTitle READ tabTitle NOTIFY changed)
    Q_PROPERTY(QString reclaimableText READ reclaimableText NOTIFY changed)
    Q_PROPERTY(int quickSelectCount READ quickSelectCount NOTIFY changed)
    Q_PROPERTY(QString quickSelectText READ quickSelectText NOTIFY changed)

public:
    explicit OrphanViewModel(MaintenanceServices services);

    QString tabTitle() const;
    QString reclaimableText() const;
    int quickSelectCount() const;
    QString quickSelectText() const;
    QString planText() const override;
    KeyedListModel<OrphanRow>* rows() override { return &rows_; }

    /// Both take the place of what is selected. The quick kinds are those an application makes anew.
    Q_INVOKABLE void selectCertain();
    Q_INVOKABLE void selectQuickKinds();
    /// Works while busy too, and lasts through loads.
    Q_INVOKABLE void toggleExpanded(const QString& key);

private:
    Scan makeScan() override;
    bool isSelectable(const QString& key) const override;
    PathSet offeredPaths() const override;
    Proposal makePlan() override;
    TrashExecutor makeExecutor() const override { return services().makeOrphanExecutor(); }
    void dropRemoved(const PathSet& paths) override;
    RemovalResult describe(const TrashRunReport& report) const override;
    void showRows() override;

    std::vector<OrphanApp> selectedGroups() const;
    void selectGroups(bool (*isWanted)(const OrphanApp&));
    void applyReport(const TrashRunReport& report);
    OrphanRow rowOf(const OrphanApp& group) const;

    std::vector<OrphanApp> groups_;
    /// Why runs since the last load left these locations.
    std::unordered_map<Path, QString> failures_;
    std::set<QString> expanded_;
    KeyedListModel<OrphanRow> rows_;
};

} // namespace pebblenix
