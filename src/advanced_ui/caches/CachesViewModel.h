#pragma once

#include "advanced_ui/caches/CacheRow.h"
#include "advanced_ui/support/CleanupListModel.h"

namespace pebblenix {

/// The cache folders on offer. One that a run skips stays listed and ticked.
class CachesViewModel final : public pebblenix::CleanupListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition makes it.")
    Q_PROPERTY(QString selectionText READ selectionText NOTIFY changed)
    Q_PROPERTY(QString explanation READ explanation CONSTANT)

public:
    explicit CachesViewModel(MaintenanceServices services) : CleanupListModel(std::move(services)) {}

    QString selectionText() const;
    /// Names the cache folder that is really read.
    QString explanation() const;
    QString planText() const override;
    KeyedListModel<CacheRow>* rows() override { return &rows_; }

    /// In place of what is selected.
    Q_INVOKABLE void selectAllSafe();

private:
    Scan makeScan() override;
    bool isSelectable(const QString& key) const override;
    PathSet offeredPaths() const override;
    Proposal makePlan() override;
    TrashExecutor makeExecutor() const override { return services().makeCachesExecutor(); }
    void dropRemoved(const PathSet& paths) override;
    RemovalResult describe(const TrashRunReport& report) const override;
    void showRows() override;

    std::vector<CleanupCandidate> selectedCandidates() const;

    std::vector<CleanupCandidate> candidates_;
    KeyedListModel<CacheRow> rows_;
};

} // namespace pebblenix
