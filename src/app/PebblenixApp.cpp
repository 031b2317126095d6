#include "app/PebblenixApp.h"

#include "advanced_ui/AdvancedSidebar.h"
#include "desktop/WindowActivation.h"
#include "photo_library/LivePhotosServices.h"
#include "ui/design/native/AccessibleControl.h"
#include "ui/shell/RootModel.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace pebblenix {
namespace {

RootServices makeServices(const Places& places, const DesktopServices& desktop) {
    const auto deletionPrompt = std::make_shared<PhotoDeletionPrompt>();
    const auto hashCache = std::make_shared<FileHashCache>(FileHashCache::standardFile(places));
    const MaintenanceServices maintenance{{.places = places,
                                           .access = desktop.access,
                                           .fileManager = desktop.fileManager,
                                           .deleter = std::make_shared<PermanentDeleter>()},
                                          hashCache};
    return {
        .edition = Edition::web,
        .appVersion = PEBBLENIX_VERSION,
        .places = places,
        .access = desktop.access,
        .fileManager = desktop.fileManager,
        .savePanel = desktop.savePanel,
        .volumes = desktop.volumes,
        .hashCache = hashCache,
        .photos = livePhotosServices(places, std::bind_front(&PhotoDeletionPrompt::ask, deletionPrompt)),
        .deletionPrompt = deletionPrompt,
        .extraSidebar = AdvancedSidebar::entries(maintenance),
        .webAnalysis = AdvancedSidebar::analysisProviders(maintenance),
        .scopeProvider = std::make_shared<HomeScopeProvider>(places.home, places.applications),
        .bottomBar = AdvancedSidebar::trashBinBar(maintenance),
        .deleter = maintenance.deleter,
    };
}

} // namespace

PebblenixApp::PebblenixApp(const Places& places, const DesktopServices& desktop)
    : root_(std::make_unique<RootModel>(makeServices(places, desktop))),
      engine_(std::make_unique<QQmlApplicationEngine>()) {
    installAccessibleControls();
    engine_->addImportPath("qrc:/qt/qml");
    engine_->setInitialProperties({{"model", QVariant::fromValue(root_.get())}});
    engine_->load(uiResource("shell/RootView.qml"));
    if (engine_->rootObjects().isEmpty())
        throw std::runtime_error("창을 열 수 없습니다.");
}

PebblenixApp::~PebblenixApp() = default;

QQuickWindow& PebblenixApp::window() const {
    return *qobject_cast<QQuickWindow*>(engine_->rootObjects().front());
}

void PebblenixApp::bringForward(const QByteArray& launcherToken) const {
    pebblenix::bringForward(window(), launcherToken);
}

} // namespace pebblenix
