#include "ui/shell/RootModel.h"

#include "core/RemovalUnderWay.h"
#include "scanner/FSEventsChangeFeed.h"
#include "ui/backup/BackupScreenModel.h"
#include "ui/dashboard/DashboardPageModel.h"
#include "ui/files/DuplicatesViewModel.h"
#include "ui/files/LargeFilesViewModel.h"
#include "ui/history/CleanupHistoryViewModel.h"
#include "ui/photos/PhotoAnalysisRunner.h"
#include "ui/photos/PhotosScreenModel.h"
#include "ui/photos/PhotosViewModel.h"
#include "ui/settings/SettingsViewModel.h"
#include "ui/storage/StoragePageModel.h"
#include "ui/support/QtText.h"

namespace pebblenix {
namespace {

/// How often a closing window looks whether the work it waits for has ended, which no signal tells of all.
constexpr std::chrono::milliseconds closingCheckInterval{100};

std::shared_ptr<StorageAnalysisViewModel> makeStorage(const RootServices& services) {
    auto scopeProvider = services.scopeProvider;
    if (!scopeProvider)
        scopeProvider = std::make_shared<ChosenFolderScopeProvider>(services.access, services.places.home);
    StorageMeasurer measurer{.volumes = services.volumes};
    if (scopeProvider->currentScope()) {
        measurer.indexStore = StorageIndexStore::standard(services.places);
        measurer.changeFeed = std::make_shared<FSEventsChangeFeed>();
    }
    return std::make_shared<StorageAnalysisViewModel>(scopeProvider, measurer);
}

std::shared_ptr<PhotosViewModel> makePhotos(const RootServices& services) {
    if (!services.photos)
        return nullptr;
    return std::make_shared<PhotosViewModel>(*services.photos, UserDefaults(services.places.defaultsFile()));
}

Screen storageScreen(const RootServices& services, std::shared_ptr<StorageAnalysisViewModel> storage) {
    const auto page =
        std::make_shared<StoragePageModel>(std::move(storage), services.volumes, services.places.home);
    return uiScreen("storage/StorageAnalysisView.qml", {{"model", page}});
}

Screen historyScreen(const RootServices& services) {
    const auto journal = services.photos ? std::optional(services.photos->journal) : std::nullopt;
    const auto history = std::make_shared<CleanupHistoryViewModel>(services.places.fileCleanupJournal(),
                                                                   journal, Trash(services.places));
    return uiScreen("history/CleanupHistoryView.qml", {{"model", history}});
}

Screen settingsScreen(const RootServices& services, std::shared_ptr<PhotosViewModel> photos) {
    const auto settings = std::make_shared<SettingsViewModel>(
        SettingsServices{.photos = services.photos.value(),
                         .storageIndex = StorageIndexStore::standard(services.places),
                         .hashCache = services.hashCache,
                         .trash = Trash(services.places),
                         .savePanel = services.savePanel,
                         .appVersion = services.appVersion},
        std::move(photos));
    return uiScreen("settings/SettingsView.qml", {{"model", settings}});
}

std::string reasonWithoutProvider(AnalysisItemID item) {
    switch (item) {
    case AnalysisItemID::appLeftovers: return "준비 중";
    case AnalysisItemID::duplicateFiles: return "중복 파일 화면에서 검사하세요";
    default: return "사용할 수 없습니다";
    }
}

std::shared_ptr<AnalysisCoordinator> makeAnalysis(Edition edition, const AnalysisProviders& providers) {
    const auto visible = AnalysisLayout::visibleItems(edition);
    std::map<AnalysisItemID, std::string> unavailable;
    for (const AnalysisItemID item : visible)
        if (!providers.contains(item))
            unavailable[item] = reasonWithoutProvider(item);
    return std::make_shared<AnalysisCoordinator>(visible, providers, unavailable);
}

} // namespace

RootModel::RootModel(RootServices services)
    : services_(std::move(services)),
      dashboardModel_(std::make_shared<DashboardViewModel>(services_.volumes, services_.places.home)),
      storage_(makeStorage(services_)), photosModel_(makePhotos(services_)) {
    navigation_ = std::make_unique<Navigation>(makeScreens(), services_.extraSidebar, services_.edition);
    addDashboard();
    connect(dashboardModel_.get(), &DashboardViewModel::changed, this, &RootModel::takeVolumeName);
    closingCheck_.setInterval(closingCheckInterval);
    connect(&closingCheck_, &QTimer::timeout, this, [this] {
        if (hasWorkToSeeThrough())
            return;
        closingCheck_.stop();
        Q_EMIT isClosingChanged();
        Q_EMIT readyToClose();
    });
}

RootModel::~RootModel() {
    // The photos model waits for its work, and that may be waiting for an answer.
    services_.deletionPrompt->close();
}

void RootModel::appear() {
    dashboardModel_->load();
    storage_->restoreSavedIndex();
}

bool RootModel::mayClose() {
    if (!hasWorkToSeeThrough())
        return true;
    if (photosModel_)
        photosModel_->cancelBackup();
    if (!closingCheck_.isActive()) {
        closingCheck_.start();
        Q_EMIT isClosingChanged();
    }
    return false;
}

bool RootModel::hasWorkToSeeThrough() const {
    return RemovalUnderWay::isAny() ||
           (photosModel_ && photosModel_->phase() == PhotosViewModel::Phase::backingUp);
}

std::map<Destination, Screen> RootModel::makeScreens() {
    const FileScreenServices fileServices{.places = services_.places,
                                          .access = services_.access,
                                          .fileManager = services_.fileManager,
                                          .deleter = services_.deleter};
    const auto largeFiles = std::make_shared<LargeFilesViewModel>(storage_, fileServices);
    const auto duplicates = std::make_shared<DuplicatesViewModel>(
        fileServices, DuplicateFinder{.trash = Trash(services_.places), .cache = services_.hashCache});

    std::map<Destination, Screen> screens;
    screens[Destination::storage] = storageScreen(services_, storage_);
    screens[Destination::history] = historyScreen(services_);
    if (photosModel_) {
        screens[Destination::photos] = makePhotosScreen();
        screens[Destination::backup] = makeBackupScreen();
        screens[Destination::settings] = settingsScreen(services_, photosModel_);
    }
    screens[Destination::largeFiles] = uiScreen("files/LargeFilesView.qml", {{"model", largeFiles}});
    screens[Destination::duplicates] = uiScreen("files/DuplicatesView.qml", {{"model", duplicates}});
    return screens;
}

Screen RootModel::makePhotosScreen() {
    const auto photos = std::make_shared<PhotosScreenModel>(photosModel_);
    connect(photos.get(), &PhotosScreenModel::openBackupRequested, this,
            [this] { navigation_->open(Destination::backup); });
    return uiScreen("photos/PhotosScreen.qml", {{"model", photos}});
}

Screen RootModel::makeBackupScreen() {
    const auto backup = std::make_shared<BackupScreenModel>(
        photosModel_, services_.access, services_.fileManager, UserDefaults(services_.places.defaultsFile()));
    connect(backup.get(), &BackupScreenModel::openPhotosRequested, this,
            [this] { navigation_->open(Destination::photos); });
    return uiScreen("backup/PhotoBackupCleanupView.qml", {{"model", backup}});
}

void RootModel::addDashboard() {
    AnalysisProviders providers = services_.webAnalysis;
    if (photosModel_)
        providers.merge(PhotoAnalysisRunner::providers(photosModel_));
    analysis_ = makeAnalysis(services_.edition, providers);

    const auto page = std::make_shared<DashboardPageModel>(
        DashboardPageModel::Sources{
            .volumes = dashboardModel_, .analysis = analysis_, .storage = storage_, .photos = photosModel_},
        navigation_->sidebar());
    connect(page.get(), &DashboardPageModel::openRequested, navigation_.get(), &Navigation::open);
    navigation_->setDashboard(uiScreen("dashboard/DashboardView.qml", {{"model", page}}));
}

void RootModel::takeVolumeName() {
    const auto primary = dashboardModel_->primaryVolume();
    if (!volumeName_.isEmpty() || !primary)
        return;
    volumeName_ = displayText(primary->name);
    Q_EMIT volumeNameChanged();
}

} // namespace pebblenix
