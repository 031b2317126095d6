#include "journeys/Journey.h"

#include "desktop/Appearance.h"
#include "desktop/WebFileAccessProvider.h"

#include <QDir>
#include <QTest>

namespace pebblenix::test {

/// Panels that stay open until the test answers them.
class Journey::Panels : public WebFileAccessProvider, public SavePanel {
public:
    void chooseFolder(FolderChosen chosen) override { answer = std::move(chosen); }
    void chooseLocation(const std::string& name, LocationChosen chosen) override {
        proposedName = name;
        answer = std::move(chosen);
    }

    FolderChosen answer;
    std::string proposedName;
};

Journey::Journey() : panels_(std::make_shared<Panels>()) {
    desktop = {.access = panels_,
               .fileManager = fileManager,
               .savePanel = panels_,
               .volumes = std::make_shared<SystemVolumeProvider>()};
    Appearance::shared().setReduceMotion(true);
}

Journey::~Journey() {
    quit();
}

void Journey::launch() {
    quit();
    drive(&app_.emplace(home.places(), desktop).window());
    window().requestActivate();
    waitFor("an active window", [this] { return window().isActive(); });
    waitForFrame();
}

void Journey::quit() {
    panels_->answer = nullptr;
    app_.reset();
}

void Journey::open(const QString& title) {
    click(Control(title).within("사이드바"));
}

void Journey::answerPanel(const std::optional<Path>& path) {
    waitFor("a folder or save panel", [this] { return panels_->answer != nullptr; });
    std::exchange(panels_->answer, nullptr)(path);
}

const std::string& Journey::proposedFileName() const {
    return panels_->proposedName;
}

void Journey::screenshot(const QString& name) {
    waitForFrame();
    // A layout made in the last frame is arranged in the next one's polish, which a loaded machine may
    // delay; one that is never arranged stays in the list.
    if (!waitUntil([this] { return unarrangedItems().isEmpty(); })) {
        EXPECT_THAT(unarrangedItems(), testing::IsEmpty()) << name.toStdString();
    }
    const QString folder = qEnvironmentVariable("PEBBLENIX_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const std::pair<QSize, QString> sizes[] = {{window().size(), ""}, {window().minimumSize(), "-small"}};
    for (const auto& [size, suffix] : sizes) {
        window().resize(size);
        for (const bool dark : {true, false}) {
            Appearance::shared().setDark(dark);
            // Lets thumbnails and other pictures that load in the background arrive.
            QTest::qWait(100);
            waitForFrame();
            EXPECT_TRUE(
                window().grabWindow().save(folder + "/" + name + suffix + (dark ? "-dark.png" : ".png")));
        }
    }
    window().resize(sizes[0].first);
    waitForFrame();
}

} // namespace pebblenix::test
