#pragma once

#include "core/FileAccessProvider.h"
#include "core/PermanentDeleter.h"
#include "desktop/FileManager.h"
#include "desktop/SavePanel.h"
#include "photos_core/PhotosServices.h"
#include "platform/Places.h"
#include "scanner/FileHashCache.h"
#include "ui/dashboard/AnalysisCoordinator.h"
#include "ui/dashboard/DashboardViewModel.h"
#include "ui/photos/PhotoDeletionPrompt.h"
#include "ui/shell/Navigation.h"
#include "ui/storage/StorageScopeProvider.h"

namespace pebblenix {

class PhotosViewModel;
class StorageAnalysisViewModel;

/// What the application hands to its window. A screen whose service is absent is left out.
struct RootServices {
    Edition edition = Edition::web;
    std::string appVersion;
    Places places;
    std::shared_ptr<FileAccessProvider> access;
    std::shared_ptr<FileManager> fileManager;
    std::shared_ptr<SavePanel> savePanel;
    std::shared_ptr<const VolumeProviding> volumes;
    std::shared_ptr<FileHashCache> hashCache;
    std::optional<PhotosServices> photos;
    /// Through which the deleter of `photos` asks. Never null.
    std::shared_ptr<PhotoDeletionPrompt> deletionPrompt = std::make_shared<PhotoDeletionPrompt>();
    std::vector<SidebarEntry> extraSidebar;
    /// The dashboard's analyses that are made outside the shell. They win over the shell's own.
    AnalysisProviders webAnalysis;
    /// Without one, the user picks a folder for every measurement, and no index is kept.
    std::shared_ptr<StorageScopeProvider> scopeProvider;
    /// Shown under every screen; may be empty.
    Screen bottomBar;
    /// Without one, no screen offers to delete an item at once.
    std::shared_ptr<const Deleter> deleter;
};

/// Builds every screen model once and keeps it for the life of the window. Main thread only.
class RootModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it.")
    Q_PROPERTY(pebblenix::Navigation* navigation READ navigation CONSTANT)
    Q_PROPERTY(pebblenix::Screen bottomBar READ bottomBar CONSTANT)
    Q_PROPERTY(pebblenix::PhotoDeletionPrompt* deletionPrompt READ deletionPrompt CONSTANT)
    Q_PROPERTY(QString volumeName READ volumeName NOTIFY volumeNameChanged)

public:
    explicit RootModel(RootServices services);
    ~RootModel() override;

    Navigation* navigation() const { return navigation_.get(); }
    Screen bottomBar() const { return services_.bottomBar; }
    PhotoDeletionPrompt* deletionPrompt() const { return services_.deletionPrompt.get(); }
    /// Of the primary volume; empty until the volumes have been read.
    QString volumeName() const { return volumeName_; }

    /// Starts the work that waits for the window to be there.
    Q_INVOKABLE void appear();

Q_SIGNALS:
    void volumeNameChanged();

private:
    /// All but the dashboard and those of the extra sidebar entries.
    std::map<Destination, Screen> makeScreens();
    Screen makePhotosScreen();
    Screen makeBackupScreen();
    void addDashboard();
    void takeVolumeName();

    RootServices services_;
    std::shared_ptr<DashboardViewModel> dashboardModel_;
    std::shared_ptr<StorageAnalysisViewModel> storage_;
    /// Null without photo services.
    std::shared_ptr<PhotosViewModel> photosModel_;
    std::shared_ptr<AnalysisCoordinator> analysis_;
    std::unique_ptr<Navigation> navigation_;
    QString volumeName_;
};

} // namespace pebblenix
