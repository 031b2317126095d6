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

#include <QTimer>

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
    Q_PROPERTY(bool isClosing READ isClosing NOTIFY isClosingChanged)

public:
    explicit RootModel(RootServices services);
    ~RootModel() override;

    Navigation* navigation() const { return navigation_.get(); }
    Screen bottomBar() const { return services_.bottomBar; }
    PhotoDeletionPrompt* deletionPrompt() const { return services_.deletionPrompt.get(); }
    /// Of the primary volume; empty until the volumes have been read.
    QString volumeName() const { return volumeName_; }

    /// Whether the window waits for work to end before it closes.
    bool isClosing() const { return closingCheck_.isActive(); }

    /// Starts the work that waits for the window to be there.
    Q_INVOKABLE void appear();
    /// Whether the window may close now: not while a removal or a backup runs, which must not go on out of
    /// sight. Then the backup is asked to stop, and `readyToClose` follows once their journals are complete.
    Q_INVOKABLE bool mayClose();

Q_SIGNALS:
    void volumeNameChanged();
    void isClosingChanged();
    void readyToClose();

private:
    /// All but the dashboard and those of the extra sidebar entries.
    std::map<Destination, Screen> makeScreens();
    Screen makePhotosScreen();
    Screen makeBackupScreen();
    void addDashboard();
    void takeVolumeName();
    bool hasWorkToSeeThrough() const;

    RootServices services_;
    std::shared_ptr<DashboardViewModel> dashboardModel_;
    std::shared_ptr<StorageAnalysisViewModel> storage_;
    /// Null without photo services.
    std::shared_ptr<PhotosViewModel> photosModel_;
    std::shared_ptr<AnalysisCoordinator> analysis_;
    std::unique_ptr<Navigation> navigation_;
    QString volumeName_;
    QTimer closingCheck_;
};

} // namespace pebblenix
