#pragma once

#include "ui/dashboard/DashboardCards.h"
#include "ui/dashboard/DashboardPresentation.h"
#include "ui/dashboard/DashboardViewModel.h"
#include "ui/shell/SidebarModel.h"
#include "ui/support/KeyedListModel.h"

namespace pebblenix {

class PhotosViewModel;
class StorageAnalysisViewModel;

struct QuickTool {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)

public:
    QString title;
    QString symbol;
    Destination destination = Destination::dashboard;
};

/// What the dashboard shows of the long-lived models, and what its buttons do. Main thread only.
class DashboardPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root model makes it.")
    Q_PROPERTY(pebblenix::DashboardHeroModel hero READ hero NOTIFY heroChanged)
    Q_PROPERTY(pebblenix::StorageDonutModel donut READ donut NOTIFY donutChanged)
    Q_PROPERTY(bool canClean READ canClean CONSTANT)
    Q_PROPERTY(QString volumeError READ volumeError NOTIFY volumesChanged)
    Q_PROPERTY(bool lacksExternalVolume READ lacksExternalVolume NOTIFY volumesChanged)
    Q_PROPERTY(pebblenix::ListModel* systemVolumes READ systemVolumes CONSTANT)
    Q_PROPERTY(pebblenix::ListModel* externalVolumes READ externalVolumes CONSTANT)
    Q_PROPERTY(bool showsPhotos READ showsPhotos CONSTANT)
    Q_PROPERTY(pebblenix::PhotoCardModel photoCard READ photoCard NOTIFY photoCardChanged)
    Q_PROPERTY(QList<pebblenix::QuickTool> tools READ tools CONSTANT)
    Q_PROPERTY(pebblenix::ListModel* items READ items CONSTANT)

public:
    struct Sources {
        std::shared_ptr<DashboardViewModel> volumes;
        std::shared_ptr<AnalysisCoordinator> analysis;
        std::shared_ptr<StorageAnalysisViewModel> storage;
        /// Null without photo services.
        std::shared_ptr<PhotosViewModel> photos;
    };

    DashboardPageModel(Sources sources, SidebarModel sidebar);

    const DashboardHeroModel& hero() const { return hero_; }
    const StorageDonutModel& donut() const { return donut_; }
    bool canClean() const { return sidebar_.contains(Destination::systemClean); }
    /// Takes the place of all cards; empty when the volumes could be read.
    QString volumeError() const;
    bool lacksExternalVolume() const;
    /// The primary volume and, where the home folder has another, that one.
    KeyedListModel<VolumeCardModel>* systemVolumes() { return &systemVolumes_; }
    KeyedListModel<VolumeCardModel>* externalVolumes() { return &externalVolumes_; }
    bool showsPhotos() const { return sidebar_.contains(Destination::photos); }
    const PhotoCardModel& photoCard() const { return photoCard_; }
    /// Those whose screen the sidebar has.
    QList<QuickTool> tools() const;
    KeyedListModel<CleanableCardModel>* items() { return &items_; }

    /// Reads the volumes again.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void analyzeAll();
    Q_INVOKABLE void cancelAnalysis();
    Q_INVOKABLE void analyzePhotos();
    Q_INVOKABLE void measureStorage();
    Q_INVOKABLE void retry(const QString& itemKey);

    Q_INVOKABLE void review(const QString& itemKey);
    /// Opens the screen of the first item that has space to reclaim.
    Q_INVOKABLE void reviewResults();
    Q_INVOKABLE void openTool(int index);
    Q_INVOKABLE void openStorage() { Q_EMIT openRequested(Destination::storage); }
    Q_INVOKABLE void openPhotos() { Q_EMIT openRequested(Destination::photos); }
    Q_INVOKABLE void openSystemClean() { Q_EMIT openRequested(Destination::systemClean); }

Q_SIGNALS:
    void heroChanged();
    void donutChanged();
    void volumesChanged();
    void photoCardChanged();
    void openRequested(pebblenix::Destination destination);

private:
    void updateAnalysis();
    void updateStorage();
    void updatePhotoCard();

    Sources sources_;
    SidebarModel sidebar_;
    DashboardHeroModel hero_;
    StorageDonutModel donut_;
    PhotoCardModel photoCard_;
    KeyedListModel<VolumeCardModel> systemVolumes_;
    KeyedListModel<VolumeCardModel> externalVolumes_;
    KeyedListModel<CleanableCardModel> items_;
};

} // namespace pebblenix
