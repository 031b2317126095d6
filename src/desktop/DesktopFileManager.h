#pragma once

#include "desktop/FileManager.h"

#include <QDBusConnection>
#include <QObject>

namespace pebblenix {

/// Asks the `org.freedesktop.FileManager1` service. Where none answers, the default handler of folders is
/// given a real directory and nothing else.
class DesktopFileManager : public FileManager {
public:
    explicit DesktopFileManager(QDBusConnection bus = QDBusConnection::sessionBus());

    void reveal(const Path& item) override;
    void openFolder(const Path& folder) override;

private:
    void show(const QString& method, const Path& item, const Path& fallbackFolder);

    QDBusConnection bus_;
    QObject pendingCalls_;
};

} // namespace pebblenix
