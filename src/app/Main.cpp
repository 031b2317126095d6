#include "app/PebblenixApp.h"
#include "core/RemovalUnderWay.h"
#include "desktop/SingleInstance.h"
#include "ui/shell/Screen.h"

#include <QApplication>
#include <QIcon>

#include <cstdlib>
#include <iostream>
#include <span>
#include <thread>

namespace pebblenix {
namespace {

constexpr std::chrono::seconds hangingTime{3};

constexpr std::string_view usage = R"(사용법: pebblenix [옵션]
저장공간과 사진 보관함을 살펴보고 안전하게 정리합니다. 이미 실행 중이면 그 창을 앞으로 가져옵니다.

  -h, --help      이 도움말을 보여 줍니다
  -v, --version   버전을 보여 줍니다

작업 기록과 색인은 $XDG_DATA_HOME/Pebblenix (~/.local/share/Pebblenix)에,
설정은 $XDG_CONFIG_HOME/Pebblenix (~/.config/Pebblenix)에 둡니다.
)";

/// Answers what needs no window, before anything asks for a display.
std::optional<int> answerOnTheTerminal(std::span<char*> arguments) {
    for (const std::string_view argument : arguments.subspan(1)) {
        if (argument == "--help" || argument == "-h") {
            std::cout << usage;
            return EXIT_SUCCESS;
        }
        if (argument == "--version" || argument == "-v") {
            std::cout << "Pebblenix " PEBBLENIX_VERSION "\n";
            return EXIT_SUCCESS;
        }
    }
    return std::nullopt;
}

/// What the launcher gave this start so that its window, or the running one, may take the focus.
std::string launcherToken() {
    for (const char* name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"})
        if (const char* token = std::getenv(name); token != nullptr && *token != '\0')
            return token;
    return {};
}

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

int showWindow(int argc, char** argv, const Places& places, SingleInstance& instance) {
    qInstallMessageHandler(reportMissingDisplay);
    const QApplication application(argc, argv);
    qInstallMessageHandler(nullptr);

    QApplication::setApplicationName("Pebblenix");
    QApplication::setDesktopFileName(QString::fromUtf8(ownBundleIdentifier));
    QApplication::setWindowIcon(QIcon(":" + uiResource("art/AppIcon.svg").path()));

    const PebblenixApp app(places, DesktopServices::live());
    QObject::connect(&instance, &SingleInstance::activationRequested, &instance,
                     [&app](const QByteArray& token) { app.bringForward(token); });
    if (!instance.listen())
        std::cerr << "Pebblenix: 다시 실행할 때 이 창을 앞으로 가져올 수 없습니다.\n";
    const int status = QApplication::exec();
    instance.stopListening();
    leaveIfWorkHangs();
    return status;
}

int run(int argc, char** argv) {
    if (const auto status = answerOnTheTerminal(std::span(argv, argc)))
        return *status;
    const Places places = Places::fromEnvironment();
    const auto instance =
        SingleInstance::claim(SingleInstance::standardPlace(places.supportFolder()), launcherToken());
    return instance ? showWindow(argc, argv, places, *instance) : EXIT_SUCCESS;
}

} // namespace
} // namespace pebblenix

int main(int argc, char** argv) try {
    return pebblenix::run(argc, argv);
} catch (const std::exception& error) {
    std::cerr << "Pebblenix: " << error.what() << '\n';
    return EXIT_FAILURE;
}
