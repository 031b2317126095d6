#pragma once

#include "ui/storage/FolderTree.h"
#include "ui/storage/StorageAnalysisViewModel.h"
#include "ui/storage/StorageChartModel.h"

namespace pebblenix {

/// One slice of the ring and its line in the legend.
struct StorageLegendRow {
    Q_GADGET
    QML_VALUE_TYPE(storageLegendRow)
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString sizeText MEMBER sizeText CONSTANT)
    Q_PROPERTY(QString shareText MEMBER shareText CONSTANT)
    Q_PROPERTY(double share MEMBER share CONSTANT)
    Q_PROPERTY(double fraction MEMBER fraction CONSTANT)
    Q_PROPERTY(bool isEstimated MEMBER isEstimated CONSTANT)

public:
    QString kind;
    QString title;
    QString sizeText;
    QString shareText;
    /// Of what was measured; the estimate has none.
    double share = 0;
    /// Of the whole ring.
    double fraction = 0;
    bool isEstimated = false;
};

/// What the storage screen draws of the measurement. Main thread only.
class StoragePageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root model makes it.")
    Q_PROPERTY(pebblenix::StorageAnalysisViewModel* storage READ storage CONSTANT)
    Q_PROPERTY(QString tag READ tag NOTIFY heroChanged)
    Q_PROPERTY(QString headline READ headline NOTIFY heroChanged)
    Q_PROPERTY(QString detail READ detail NOTIFY heroChanged)
    Q_PROPERTY(QString measuredText READ measuredText NOTIFY statusChanged)
    Q_PROPERTY(QString failure READ failure NOTIFY statusChanged)
    Q_PROPERTY(bool isIdle READ isIdle NOTIFY statusChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged)
    Q_PROPERTY(QString centerTitle READ centerTitle NOTIFY resultChanged)
    Q_PROPERTY(QString centerCaption READ centerCaption NOTIFY resultChanged)
    Q_PROPERTY(QList<pebblenix::StorageLegendRow> legend READ legend NOTIFY resultChanged)
    Q_PROPERTY(QStringList notes READ notes NOTIFY resultChanged)
    Q_PROPERTY(pebblenix::ListModel* folders READ folders CONSTANT)

public:
    /// Until there is a result, the hero shows the volume that holds `home`.
    StoragePageModel(std::shared_ptr<StorageAnalysisViewModel> storage,
                     std::shared_ptr<const VolumeProviding> volumes, Path home);

    StorageAnalysisViewModel* storage() const { return storage_.get(); }

    /// These three fill the hero.
    QString tag() const;
    QString headline() const;
    QString detail() const;
    /// Empty without a result.
    QString measuredText() const;
    /// Empty unless the measurement failed.
    QString failure() const;
    /// False while a saved result may still arrive.
    bool isIdle() const;
    bool hasResult() const { return storage_->state().kind == StorageState::Kind::done; }

    QString centerTitle() const;
    QString centerCaption() const;
    QList<StorageLegendRow> legend() const;
    QStringList notes() const;

    ListModel* folders() { return folders_.list(); }
    Q_INVOKABLE void toggleFolder(const QString& key) { folders_.toggle(key); }

    /// Reads the home folder's volume anew.
    Q_INVOKABLE void appear();

Q_SIGNALS:
    void heroChanged();
    void statusChanged();
    void resultChanged();

private:
    void follow();
    const std::optional<VolumeInfo>& volume() const;

    std::shared_ptr<StorageAnalysisViewModel> storage_;
    std::shared_ptr<const VolumeProviding> volumes_;
    Path home_;
    StorageChartModel chart_;
    FolderTree folders_;
    std::optional<VolumeInfo> homeVolume_;
    TaskRunner volumeTask_;
};

} // namespace pebblenix
