#pragma once

#include "app/DesktopServices.h"
#include "platform/Places.h"

class QByteArray;
class QQmlApplicationEngine;
class QQuickWindow;

namespace pebblenix {

class RootModel;

/// The long-lived services, built once for one user's places, and the window over them. Needs a
/// `QApplication`. Ending it stops all work and waits for that.
class PebblenixApp {
public:
    /// Throws when the window cannot be loaded.
    PebblenixApp(const Places& places, const DesktopServices& desktop);
    ~PebblenixApp();
    PebblenixApp(const PebblenixApp&) = delete;
    PebblenixApp& operator=(const PebblenixApp&) = delete;

    QQuickWindow& window() const;
    /// For a later start, which hands over what its launcher gave it.
    void bringForward(const QByteArray& launcherToken) const;

private:
    std::unique_ptr<RootModel> root_;
    /// Ends first, so that no view outlives its model.
    std::unique_ptr<QQmlApplicationEngine> engine_;
};

} // namespace pebblenix
