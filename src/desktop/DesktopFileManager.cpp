#include "desktop/DesktopFileManager.h"

#include "platform/FileStatus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QUrl>

namespace pebblenix {
namespace {

constexpr auto fileManagerService = "org.freedesktop.FileManager1";
constexpr auto fileManagerPath = "/org/freedesktop/FileManager1";

/// Made from the bytes, so that it also names a file whose name is not UTF-8.
QByteArray fileURI(const Path& path) {
    return "file://" + QByteArray(path.c_str()).toPercentEncoding("/");
}

void openWithDefaultHandler(const Path& folder) {
    if (isDirectory(folder, FollowLink::yes))
        QDesktopServices::openUrl(QUrl::fromEncoded(fileURI(folder)));
}

} // namespace

DesktopFileManager::DesktopFileManager(QDBusConnection bus) : bus_(std::move(bus)) {}

void DesktopFileManager::reveal(const Path& item) {
    if (itemExists(item))
        show("ShowItems", item, enclosingFolder(item));
    else
        openEnclosingFolder(*this, item);
}

void DesktopFileManager::openFolder(const Path& folder) {
    const Path shown = isDirectory(folder, FollowLink::yes) ? folder : enclosingFolder(folder);
    show("ShowFolders", shown, shown);
}

void DesktopFileManager::show(const QString& method, const Path& item, const Path& fallbackFolder) {
    if (!bus_.isConnected()) {
        openWithDefaultHandler(fallbackFolder);
        return;
    }
    auto request =
        QDBusMessage::createMethodCall(fileManagerService, fileManagerPath, fileManagerService, method);
    const QString noStartupID;
    request << QStringList{QString::fromLatin1(fileURI(item))} << noStartupID;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(request), &pendingCalls_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, fallbackFolder] {
        if (watcher->isError())
            openWithDefaultHandler(fallbackFolder);
        watcher->deleteLater();
    });
}

} // namespace pebblenix
