#include "desktop/Appearance.h"
#include "desktop/DesktopFileManager.h"
#include "desktop/PrivateBus.h"
#include "support/qt/FakeFileManager.h"
#include "support/qt/QtTesting.h"

#include <QDBusVariant>
#include <QDesktopServices>
#include <QUrl>

#include <gmock/gmock.h>

namespace pebblenix::test {

using testing::ElementsAre;

/// Stands in for the program that the desktop opens files with.
class DefaultHandler : public QObject {
    Q_OBJECT

public:
    DefaultHandler() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~DefaultHandler() override { QDesktopServices::unsetUrlHandler("file"); }

    Q_INVOKABLE void open(const QUrl& url) { opened.emplace_back(url.toLocalFile().toStdString()); }

    std::vector<Path> opened;
};

TEST(Appearance, ReadsThePortalAndFollowsItsChanges) {
    constexpr auto path = "/org/freedesktop/portal/desktop";
    PrivateBus bus;
    bus.offer("org.freedesktop.portal.Desktop", path, [](const QDBusMessage& call) {
        const QVariant value = call.arguments().at(1) == "color-scheme" ? QVariant(1U) : QVariant(false);
        return call.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(value)))));
    });
    const Appearance appearance(bus.client());
    ASSERT_TRUE(waitUntil([&] { return appearance.isDark() && appearance.reducesMotion(); }));

    constexpr unsigned prefersLight = 2;
    bus.service().send(QDBusMessage::createSignal(path, "org.freedesktop.portal.Settings", "SettingChanged")
                       << "org.freedesktop.appearance"
                       << "color-scheme" << QVariant::fromValue(QDBusVariant(prefersLight)));
    ASSERT_TRUE(waitUntil([&] { return !appearance.isDark(); }));
    EXPECT_TRUE(appearance.reducesMotion());
}

TEST(EnclosingFolder, ClimbsToARealDirectoryAndAlwaysEnds) {
    const TemporaryHome home;
    home.write("a/kept/file");
    home.write("a/now a script", "#!/bin/sh");
    home.makeLink("a/now a link", home / "a/now a script");
    const std::pair<Path, Path> cases[] = {
        {home / "a/kept/file", home / "a/kept"},
        {home / "a/gone/deeper/file", home / "a"},
        {home / "a/now a script/file", home / "a"},
        {home / "a/now a link/file", home / "a"},
        {Path("/no such folder/file"), Path("/")},
        {Path("no such/relative/file"), Path("/")},
        {Path(), Path("/")},
    };
    for (const auto& [item, folder] : cases) {
        FakeFileManager fileManager;
        openEnclosingFolder(fileManager, item);
        EXPECT_THAT(fileManager.opened, ElementsAre(folder)) << item.string();
    }
}

TEST(DesktopFileManager, NamesItemsToTheServiceByTheirBytes) {
    const TemporaryHome home;
    const Path file = home.write("x #1 %2/\xFF?.sh");
    PrivateBus bus;
    QStringList calls;
    bus.offer("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", [&](const QDBusMessage& call) {
        calls << call.member() + ' ' + call.arguments().at(0).toStringList().join(',');
        return call.createReply();
    });
    DesktopFileManager fileManager(bus.client());

    fileManager.reveal(file);
    fileManager.openFolder(file);
    fileManager.reveal(file.parent() / "gone/file");

    ASSERT_TRUE(waitUntil([&] { return calls.size() == 3; }));
    const QString folder =
        "file://" + QByteArray(home.path().c_str()).toPercentEncoding("/") + "/x%20%231%20%252";
    EXPECT_THAT(calls, ElementsAre("ShowItems " + folder + "/%FF%3F.sh", "ShowFolders " + folder,
                                   "ShowFolders " + folder));
}

TEST(DesktopFileManager, GivesTheDefaultHandlerOnlyDirectoriesWhenNoServiceAnswers) {
    const TemporaryHome home;
    const Path script = home.write("x #1/run.sh", "#!/bin/sh");
    const PrivateBus bus;
    DefaultHandler handler;
    DesktopFileManager fileManager(bus.client());

    fileManager.reveal(script);
    fileManager.openFolder(script);

    ASSERT_TRUE(waitUntil([&] { return handler.opened.size() == 2; }));
    EXPECT_THAT(handler.opened, testing::Each(script.parent()));
}

} // namespace pebblenix::test

#include "DesktopServicesTests.moc"
