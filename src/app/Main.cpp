#include "app/PebblenixApp.h"
#include "core/RemovalUnderWay.h"
#include "ui/shell/Screen.h"

#include <QApplication>
#include <QIcon>

#include <cstdlib>
#include <iostream>
#include <thread>

namespace pebblenix {
namespace {

constexpr std::chrono::seconds hangingTime{3};

/// Where Qt finds no display it explains its plug-ins at length and aborts.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg)
        return;
    std::cerr << "Pebblenix: 창을 띄울 디스플레이에 연결할 수 없습니다 (DISPLAY, WAYLAND_DISPLAY).\n";
    std::_Exit(EXIT_FAILURE);
}

/// All work stops with the window, but for a removal, which is seen through so that its journal is whole.
/// Other work that hangs in a dead volume cannot stop, and must not keep the process without its window.
void leaveIfWorkHangs() {
    std::thread([] {
        std::this_thread::sleep_for(hangingTime);
        RemovalUnderWay::waitForAll();
        std::_Exit(EXIT_SUCCESS);
    }).detach();
}

int run(int argc, char** argv) {
    qInstallMessageHandler(reportMissingDisplay);
    const QApplication application(argc, argv);
    qInstallMessageHandler(nullptr);

    QApplication::setApplicationName("Pebblenix");
    QApplication::setDesktopFileName(QString::fromUtf8(ownBundleIdentifier));
    QApplication::setWindowIcon(QIcon(":" + uiResource("art/AppIcon.svg").path()));

    const PebblenixApp app(Places::fromEnvironment(), DesktopServices::live());
    const int status = QApplication::exec();
    leaveIfWorkHangs();
    return status;
}

} // namespace
} // namespace pebblenix

int main(int argc, char** argv) try {
    return pebblenix::run(argc, argv);
} catch (const std::exception& error) {
    std::cerr << "Pebblenix: " << error.what() << '\n';
    return EXIT_FAILURE;
}
