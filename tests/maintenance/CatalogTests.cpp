#include "maintenance/CacheCatalog.h"
#include "maintenance/FolderContents.h"
#include "maintenance/apps/AppCatalog.h"
#include "platform/Bundle.h"
#include "platform/FileHook.h"
#include "platform/FileStatus.h"
#include "support/Bundles.h"
#include "support/Privileges.h"
#include "support/SampleApplications.h"
#include "support/TemporaryHome.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace pebblenix::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

std::vector<std::string> namesOf(const std::vector<InstalledApp>& apps) {
    std::vector<std::string> names;
    std::ranges::transform(apps, std::back_inserter(names), &InstalledApp::name);
    return names;
}

TEST(AppCatalog, ListsTheSampleApplicationsLargestFirst) {
    const TemporaryHome home;
    addSampleApplications(home.places());
    const AppCatalog catalog(home.places());

    const auto apps = catalog.installedApps();
    ASSERT_THAT(namesOf(apps), ElementsAre("Lumen Studio", "Harbor Mail", "달빛 메모", "Lumen Studio Sync",
                                           "Tiny Timer", "Unsigned Tool"));
    EXPECT_EQ(apps[2].bundleID, "test.dalbit.memo");
    EXPECT_EQ(apps[2].version, "2.7");
    EXPECT_EQ(apps[5].bundleID, "path:" + (home / "Applications/Unsigned Tool.app").string());
    EXPECT_FALSE(apps[5].hasBundleID || apps[5].version);
    EXPECT_EQ(catalog.installedBundleIDs().size(), 5U);

    std::stop_source stop;
    stop.request_stop();
    EXPECT_TRUE(catalog.installedApps(stop.get_token()).empty());
}

TEST(AppCatalog, LooksOneLevelDownInPlainFoldersAndMergesCopies) {
    const TemporaryHome home;
    const Path folder = home / "Applications";
    const Path first = makeBundle(home.places().applications / "First.app", {.identifier = "t.twice"});
    makeBundle(folder / "Second.app", {.identifier = "t.twice", .payloadBytes = 100'000});
    makeBundle(folder / "a.APP", {.identifier = "t.upper"});
    writeFile(bundleInfoFile(folder / "Nameless.app"),
              encodePropertyList({{"CFBundleDisplayName", ""}, {"CFBundleName", "Unused"}}));
    for (const char* hidden : {"Sub/Deep/A.app", ".Hidden/B.app", ".C.app", "Kit.framework/D.app",
                               "E.app.zip", "../Elsewhere/F.app"})
        makeBundle((folder / hidden).standardized(), {.identifier = hidden});
    home.makeLink("Applications/Linked", home / "Elsewhere");
    home.write("Applications/Broken.app/Contents/Info.plist", "no property list");
    home.makeFolder("Applications/Pipe.app/Contents");
    ASSERT_EQ(::mkfifo(bundleInfoFile(folder / "Pipe.app").c_str(), 0600), 0);

    const auto apps = AppCatalog(home.places()).installedApps();
    ASSERT_THAT(namesOf(apps), ElementsAre("", "First", "a"));
    EXPECT_EQ(apps[1].url, first);
    EXPECT_EQ(apps[1].extraCopies, 1);
}

TEST(AllocatedBytes, CountsAHardLinkOnceAndSaysWhenAPartIsUnread) {
    const TemporaryHome home;
    const Path file = home.write("data/file", noise(50'000, 1));
    ASSERT_EQ(::link(file.c_str(), (home / "data/again").c_str()), 0);
    EXPECT_TRUE(allocatedBytes(home / "data").isComplete);

    ::chmod(home.write("data/locked/file").parent().c_str(), 0);
    const EnforcedPermissions permissions;
    const MeasuredSize size = allocatedBytes(home / "data");
    EXPECT_EQ(size.bytes, fileStatus(file).allocatedSize);
    EXPECT_FALSE(size.isComplete);
}

TEST(AllocatedBytes, FollowsNoLinkBelowTheRoot) {
    const TemporaryHome home;
    const Path outside = home.write("elsewhere/app/file", noise(50'000, 2)).parent();
    const std::int64_t bytes = fileStatus(outside / "file").allocatedSize;
    home.write("cache/app/file", noise(50'000, 3));
    home.makeLink("linked", home / "cache");
    home.makeLink("cache/link", outside);
    home.makeLink(".cache", home / "elsewhere");

    struct Case {
        Path root;
        Path folder;
        std::int64_t bytes;
        bool isComplete;
    };
    for (const auto& [root, folder, expected, isComplete] : {
             Case{home.path(), home / "cache/app", bytes, true},
             // The root itself may be reached through a link.
             Case{home / "linked", home / "linked/app", bytes, true},
             // A folder above the measured one that is a link, as a swapped cache folder would be.
             Case{home.path(), home / ".cache/app", 0, false},
             Case{home.path(), home / "cache/link", 0, false},
             Case{home / "cache", home.path(), 0, false},
         }) {
        const MeasuredSize size = allocatedBytes(root, folder);
        EXPECT_EQ(size.bytes, expected) << folder.string();
        EXPECT_EQ(size.isComplete, isComplete) << folder.string();
    }
}

TEST(CacheCatalog, RatesTheSampleCachesLargestFirst) {
    const TemporaryHome home;
    addSampleApplications(home.places());

    const auto caches = CacheCatalog{.places = home.places()}.candidates();
    EXPECT_EQ(std::ranges::count(caches, CleanupRisk::safeCandidate, &CleanupCandidate::risk), 6);
    EXPECT_EQ(std::ranges::count(caches, CleanupRisk::reviewRequired, &CleanupCandidate::risk), 5);
    EXPECT_EQ(std::ranges::count(caches, CleanupRisk::protectedOrUnknown, &CleanupCandidate::risk), 2);
    EXPECT_TRUE(std::ranges::is_sorted(caches, std::greater(), &CleanupCandidate::bytes));
    EXPECT_EQ(caches.front().title, "npm 캐시");
    EXPECT_EQ(caches.front().fingerprint, FileFingerprint::capture(home / ".npm/_cacache"));
}

TEST(CacheCatalog, JudgesAFolderByItsNameAndOffersNoLink) {
    using enum CleanupRisk;
    const TemporaryHome home;
    for (const char* name :
         {"COM.Apple.x", "t.installed", "t.Installed", "plain", ".hidden", "dot.", "Homebrew", "PIP", "UV"})
        home.makeFolder(".cache/"s + name);
    home.makeFolder("Library/Developer/Xcode/DerivedData");
    home.makeFolder("Library/Caches/t.mac");
    home.write(".cache/t.file");
    home.makeLink(".cache/t.link", home.makeFolder("Documents"));
    home.makeLink(".cache/uv", home / "Documents");
    writeFile(home.root() / "outside/_cacache/file", "x");
    home.makeLink(".npm", home.root() / "outside");

    using Row = std::tuple<std::string, CleanupRisk, std::set<std::string>>;
    std::vector<Row> rows;
    const auto caches =
        CacheCatalog{.places = home.places(), .installedBundleIDs = {"t.installed"}}.candidates();
    for (const CleanupCandidate& cache : caches)
        rows.emplace_back(cache.title, cache.risk, cache.blockedWhileRunning);
    ASSERT_EQ(rows, (std::vector<Row>{{".hidden", protectedOrUnknown, {}},
                                      {"COM.Apple.x", protectedOrUnknown, {}},
                                      {"Homebrew 캐시", safeCandidate, {}},
                                      {"dot.", protectedOrUnknown, {}},
                                      {"plain", protectedOrUnknown, {}},
                                      {"t.Installed", reviewRequired, {"t.Installed"}},
                                      {"t.installed", reviewRequired, {"t.installed"}},
                                      {"Xcode DerivedData", safeCandidate, {"com.apple.dt.Xcode"}}}));
    EXPECT_THAT(caches[5].reason, testing::StartsWith("설치되어 있지 않은"));
    EXPECT_THAT(caches[6].reason, testing::StartsWith("앱을 다시 열면"));
}

TEST(CacheCatalog, ReadsTheXdgFoldersWhereverTheyAreAndNeverOffersTheProgramsOwn) {
    const TemporaryHome home;
    Places places = home.places();
    places.cacheHome = home.root() / "cache";
    places.dataHome = home.root() / "data";
    for (const Path& folder : {places.cacheHome / "pip", places.dataHome / "pnpm/store"})
        writeFile(folder / "file", "x");
    for (const Path& own : places.ownFolders())
        writeFile(own / "file", "x");
    const auto offered = [](const Places& layout) {
        std::vector<std::string> titles;
        const PathPolicy policy = CacheCatalog::removalPolicy(layout);
        for (const CleanupCandidate& cache : CacheCatalog{.places = layout}.candidates()) {
            titles.push_back(cache.title);
            EXPECT_TRUE(policy.evaluate(cache.url / "file").isAllowed()) << cache.title;
        }
        std::ranges::sort(titles);
        return titles;
    };
    EXPECT_THAT(offered(places), ElementsAre("pip 캐시", "pnpm 패키지 저장소"));
    const PathPolicy policy = CacheCatalog::removalPolicy(places);
    for (const Path& own : places.ownFolders())
        EXPECT_EQ(policy.evaluate(own / "file").denial, "시스템 보호 위치입니다.") << own.string();
    EXPECT_EQ(policy.evaluate(writeFile(places.dataHome / "other/file", "x")).denial,
              "허용된 위치 밖입니다.");

    // A cache folder that is, or holds, the home folder or live data is not one.
    home.write("Documents/my.project/notes");
    const Path linkToHome = home.makeLink("link", home.path());
    for (const Path& caches : {home.path(), home.root(), linkToHome, places.dataHome, places.configHome}) {
        places.cacheHome = caches;
        EXPECT_THAT(offered(places), ElementsAre("pnpm 패키지 저장소")) << caches.string();
    }
}

TEST(CacheCatalog, MeasuresNothingThroughAFolderSwappedForALink) {
    const TemporaryHome home;
    home.write(".cache/uv/file", noise(20'000, 4));
    home.write("elsewhere/uv/file", noise(400'000, 5));
    bool isSwapped = false;
    const FileHook hook([&](FileOperation operation, const Path& path) {
        if (operation == FileOperation::open && path == home / ".cache/uv" &&
            !std::exchange(isSwapped, true)) {
            ::rename((home / ".cache").c_str(), (home / "before").c_str());
            home.makeLink(".cache", home / "elsewhere");
        }
        return 0;
    });

    const auto caches = CacheCatalog{.places = home.places()}.candidates();
    ASSERT_TRUE(isSwapped);
    const auto uv = std::ranges::find(caches, "uv 캐시", &CleanupCandidate::title);
    ASSERT_NE(uv, caches.end());
    EXPECT_EQ(uv->bytes, 0);
}

} // namespace
} // namespace pebblenix::test
