#pragma once

#include "app/PebblenixApp.h"
#include "journeys/WindowDriver.h"
#include "support/TemporaryHome.h"
#include "support/qt/FakeFileManager.h"
#include "support/qt/QtTesting.h"
#include "support/sample/SampleHome.h"

#include <gmock/gmock.h>

namespace pebblenix::test {

/// The whole program, as its entry point wires it, over an empty throw-away home. A test fills the home with
/// what it needs, calls `launch`, and works the window. Any warning from Qt or QML fails it.
class Journey : public testing::Test, public WindowDriver {
protected:
    /// Motion is reduced, so that nothing waits for an animation.
    Journey();
    ~Journey() override;

    /// Ends the program first when it runs, so this also restarts it.
    void launch();
    void quit();

    /// Clicks the sidebar's row of that title.
    void open(const QString& title);

    /// Waits for the folder or save panel and picks `path` in it; nothing cancels the panel.
    void answerPanel(const std::optional<Path>& path);
    /// The file name that the last save panel proposed.
    const std::string& proposedFileName() const;

    /// Saves the window light and dark, at its default and its minimum size, in the folder that
    /// PEBBLENIX_SCREENSHOTS names; without that variable it saves nothing. Either way it checks first that
    /// Qt has laid out everything that the window shows.
    void screenshot(const QString& name);

    TemporaryHome home;
    const std::shared_ptr<FakeFileManager> fileManager = std::make_shared<FakeFileManager>();
    /// What the next `launch` hands to the program; the volumes are the real ones.
    DesktopServices desktop;

private:
    class Panels;

    std::shared_ptr<Panels> panels_;
    std::optional<PebblenixApp> app_;
};

} // namespace pebblenix::test
