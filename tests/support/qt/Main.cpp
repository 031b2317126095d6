#include "support/TemporaryHome.h"

#include <QApplication>

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace pebblenix::test {
namespace {

/// Keeps Qt, and whatever a test starts, away from the person's files, screen and desktop services.
void isolateIn(const TemporaryHome& home) {
    qputenv("HOME", home.path().c_str());
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME",
                                 "XDG_RUNTIME_DIR", "XDG_PICTURES_DIR"}) {
        const Path folder = home.makeFolder(variable);
        ::chmod(folder.c_str(), S_IRWXU);
        qputenv(variable, folder.c_str());
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("PEBBLENIX_TEST_PLATFORM", "offscreen").toUtf8());
    qunsetenv("QT_QPA_PLATFORMTHEME");
}

/// The offscreen platform warns of itself. A list of Qt 6.4 keeps the place of a row that it was still making
/// when rows before it go, and lets that go later, saying so, when the place lies past the end; nothing else
/// comes of it.
bool isHarmless(const QString& message) {
    return message.startsWith("This plugin does not support") ||
           message.startsWith("DelegateModel::cancel: index out range");
}

void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg)
        std::cerr << message.toStdString() << '\n';
    else if (!isHarmless(message))
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
}

} // namespace
} // namespace pebblenix::test

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const pebblenix::test::TemporaryHome home;
    pebblenix::test::isolateIn(home);
    qInstallMessageHandler(pebblenix::test::failOnWarning);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
