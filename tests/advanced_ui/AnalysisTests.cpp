#include "advanced_ui/AdvancedSidebar.h"
#include "advanced_ui/MaintenanceFixture.h"
#include "advanced_ui/caches/CachesViewModel.h"
#include "advanced_ui/smart_clean/SmartCleanViewModel.h"
#include "maintenance/FolderContents.h"
#include "platform/FileStatus.h"
#include "platform/FileSystem.h"
#include "ui/support/QtText.h"

namespace pebblenix::test {
namespace {

class MaintenanceAnalysis : public MaintenanceFixture {
protected:
    AnalysisOutcome analyze(AnalysisItemID item, const std::stop_token& stop = {}) {
        std::optional<AnalysisOutcome> outcome;
        const AnalysisProviders providers = AdvancedSidebar::analysisProviders(services);
        providers.at(item)->analyze(stop, [&](AnalysisOutcome result) { outcome = std::move(result); });
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(AnalysisError{});
    }
};

TEST_F(MaintenanceAnalysis, CountsTheSpareCopiesInRegisteredFolders) {
    EXPECT_EQ(
        analyze(AnalysisItemID::duplicateFiles),
        AnalysisOutcome(AnalysisError{"중복 검사 폴더가 없습니다. 스마트 정리에서 폴더를 추가하세요."}));

    constexpr std::int64_t size = 2 << 20;
    for (const char* copy : {"Documents/a", "Documents/b", "Documents/old/c", "Desktop/unregistered"})
        home.write(copy, noise(size, 1));
    services.makeScanFolderStore().add(home / "Documents");
    EXPECT_EQ(analyze(AnalysisItemID::duplicateFiles),
              AnalysisOutcome(AnalysisResult{.count = 2, .bytes = 2 * size}));
}

TEST_F(MaintenanceAnalysis, TheScreensAndTheDashboardFindTheCachesWhereThisSystemKeepsThem) {
    using Row = std::pair<QString, bool>;
    const auto rowsOf = [](const ListModel* list) {
        std::vector<Row> rows;
        for (const CacheRow& row : dynamic_cast<const KeyedListModel<CacheRow>&>(*list).rows())
            rows.emplace_back(row.title, row.isSelectable);
        return rows;
    };
    // Where a Mac keeps them, they are not looked for.
    home.write("Library/Caches/pip/wheel", noise(500'000, 1));
    home.write("Library/Caches/test.mac.app/data");

    // Outside the home, and through a link to another disk.
    const Path linked = home.makeLink("cache", home.root() / "disk/cache");
    createDirectories(home.root() / "disk/cache");
    for (const auto& [cacheFolder, shown] : {std::pair{home / ".cache", QString("~/.cache")},
                                             {home.root() / "cache", displayPath(home.root() / "cache")},
                                             {linked, QString("~/cache")}}) {
        services.places.cacheHome = cacheFolder;
        std::int64_t offered = 0;
        for (const auto& [folder, bytes] :
             std::initializer_list<std::pair<const char*, std::size_t>>{{"pip/http/a", 300'000},
                                                                        {"yarn/v6/b", 200'000},
                                                                        {"com.example.app/c", 100'000},
                                                                        {"foo/d", 50'000},
                                                                        {"Pebblenix/qmlcache/e", 400'000}}) {
            const Path file = writeFile(cacheFolder / folder, noise(bytes, 1));
            if (!std::string_view(folder).starts_with("foo") &&
                !std::string_view(folder).starts_with("Pebblenix"))
                offered += fileStatus(file).allocatedSize;
        }

        const std::vector<Row> expected{
            {"pip 캐시", true}, {"Yarn 캐시", true}, {"com.example.app", true}, {"foo", false}};
        CachesViewModel screen(services);
        screen.load();
        ASSERT_TRUE(waitUntil([&] { return screen.isLoaded() && !screen.isBusy(); }));
        EXPECT_EQ(rowsOf(screen.rows()), expected) << shown.toStdString();
        EXPECT_TRUE(
            screen.explanation().startsWith("알려진 개발 도구 캐시와 " + shown + " 안의 앱별 캐시만"));

        SmartCleanViewModel smartClean(services);
        smartClean.scan();
        ASSERT_TRUE(waitUntil([&] { return !smartClean.isBusy(); }));
        EXPECT_EQ(rowsOf(smartClean.caches()), expected);
        EXPECT_THAT(smartClean.cacheText().toStdString(), testing::StartsWith("2개 선택"));

        EXPECT_EQ(
            analyze(AnalysisItemID::systemCache),
            AnalysisOutcome(AnalysisResult{.count = 3, .bytes = offered, .note = "검토 필요 항목 1개 포함"}));

        screen.selectAllSafe();
        screen.requestRemoval();
        screen.removal()->confirm();
        ASSERT_TRUE(waitUntil([&] { return screen.canUndo(); }));
        EXPECT_EQ(sortedEntryNames(cacheFolder),
                  (std::vector<std::string>{"Pebblenix", "com.example.app", "foo"}));
    }
}

} // namespace
} // namespace pebblenix::test
