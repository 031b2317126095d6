#include "support/qt/QtTesting.h"
#include "ui/shell/Navigation.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace pebblenix::test {
namespace {

using enum Destination;
using testing::ElementsAre;

std::map<Destination, Screen> screensFor(std::initializer_list<Destination> destinations) {
    std::map<Destination, Screen> screens;
    for (const Destination destination : destinations)
        screens[destination] = {.component = QUrl(QString::number(static_cast<int>(destination)))};
    return screens;
}

SidebarEntry entry(const char* id, const char* component) {
    return {.id = id, .content = {.component = QUrl(component)}};
}

QString outline(const Navigation& navigation) {
    QStringList lines;
    for (const SidebarRow& row : navigation.rows())
        lines << (row.header.isEmpty() ? row.title : "[" + row.header + "] " + row.title);
    return lines.join(", ");
}

ScreenTabs& tabsOf(const Navigation& navigation) {
    return dynamic_cast<ScreenTabs&>(*navigation.screen().models.at("tabs"));
}

TEST(Navigation, OffersWhatTheScreensTheEntriesAndTheEditionAllow) {
    const auto all = screensFor({photos, storage, duplicates, largeFiles, backup, history, settings});
    const std::vector entries{entry(SidebarEntry::appsID, "apps"), entry(SidebarEntry::cachesID, "caches")};

    EXPECT_EQ(outline(Navigation(all, entries, Edition::web)),
              "[WORKSPACE] 개요, 디스크 분석, 사진 정리, 대용량 · 중복 파일, "
              "[ADVANCED] 앱 관리 · 삭제, 스마트 정리, 백업 및 검증, [PREFERENCES] 정리 기록, 설정");
    EXPECT_EQ(outline(Navigation(all, entries, Edition::store)),
              "[WORKSPACE] 개요, 디스크 분석, 사진 정리, 대용량 · 중복 파일, "
              "[ADVANCED] 백업 및 검증, [PREFERENCES] 정리 기록, 설정");
    EXPECT_EQ(outline(Navigation(screensFor({settings}), {entries[1]}, Edition::web)),
              "[WORKSPACE] 개요, [ADVANCED] 스마트 정리, [PREFERENCES] 설정");
    EXPECT_EQ(outline(Navigation({}, {}, Edition::web)), "[WORKSPACE] 개요");
}

TEST(Navigation, ShowsAScreenThatNoRowCoversUnderTheDashboardsTitle) {
    Navigation navigation({}, {entry(SidebarEntry::appsID, "first"), entry(SidebarEntry::appsID, "second")},
                          Edition::store);
    navigation.open(apps);
    EXPECT_EQ(navigation.screen().component, QUrl("first"));
    EXPECT_EQ(navigation.screenTitle(), "개요");
    EXPECT_EQ(navigation.selectedRow(), -1);

    navigation.open(photos);
    EXPECT_EQ(navigation.screen(), Screen{});
}

TEST(Navigation, KeepsTheFileTabsAndTheSelectionInStep) {
    const auto screens = screensFor({dashboard, largeFiles, duplicates});
    Navigation navigation(screens, {}, Edition::web);

    navigation.open(duplicates);
    ScreenTabs& tabs = tabsOf(navigation);
    EXPECT_EQ(navigation.screenTitle(), "대용량 · 중복 파일");
    EXPECT_THAT(tabs.titles(), ElementsAre("대용량 파일", "중복 파일"));
    EXPECT_EQ(tabs.screen(), screens.at(duplicates));

    const QSignalSpy pageChanges(&navigation, &Navigation::screenChanged);
    navigation.openRow(1);
    EXPECT_EQ(navigation.selection(), duplicates);
    tabs.select(0);
    EXPECT_EQ(navigation.selection(), largeFiles);
    tabs.select(1);
    EXPECT_EQ(pageChanges.size(), 0);

    navigation.openRow(0);
    navigation.openRow(1);
    EXPECT_EQ(tabs.screen(), screens.at(largeFiles));
}

TEST(Navigation, ReturnsToTheFirstSystemCleanTab) {
    Navigation navigation(
        {}, {entry(SidebarEntry::cachesID, "caches"), entry(SidebarEntry::smartCleanID, "smart")},
        Edition::web);
    navigation.open(systemClean);
    ScreenTabs& tabs = tabsOf(navigation);
    EXPECT_THAT(tabs.titles(), ElementsAre("스마트 정리", "캐시 정리"));
    tabs.select(1);
    EXPECT_EQ(tabs.screen().component, QUrl("caches"));

    navigation.open(dashboard);
    navigation.open(systemClean);
    EXPECT_EQ(tabs.screen().component, QUrl("smart"));
}

} // namespace
} // namespace pebblenix::test
