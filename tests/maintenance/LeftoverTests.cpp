#include "maintenance/apps/AppCatalog.h"
#include "maintenance/leftovers/AppLeftoverScanner.h"
#include "maintenance/leftovers/OrphanLeftoverScanner.h"
#include "support/Bundles.h"
#include "support/Privileges.h"
#include "support/SampleApplications.h"
#include "support/TemporaryHome.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace pebblenix::test {
namespace {

using namespace std::string_literals;
using enum AppLeftoverTier;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using Tiers = std::map<std::string, AppLeftoverTier>;

class Leftovers : public testing::Test {
protected:
    void add(std::initializer_list<const char*> entries) const {
        for (const char* entry : entries)
            writeFile(library / entry, "data");
    }

    Tiers tiersOf(const InstalledApp& app, std::vector<InstalledApp> others = {}) const {
        others.push_back(app);
        Tiers tiers;
        for (const AppLeftover& leftover : AppLeftoverScanner(places).scan(app, others))
            tiers.emplace(leftover.url.relativeTo(library), leftover.tier);
        return tiers;
    }

    std::vector<std::pair<std::string, AppLeftoverTier>> orphans() const {
        std::vector<std::pair<std::string, AppLeftoverTier>> found;
        for (const OrphanApp& orphan : OrphanLeftoverScanner::current(places).scan())
            found.emplace_back(orphan.bundleID, orphan.tier());
        return found;
    }

    TemporaryHome home;
    Places places = home.places();
    Path library = home / "Library";
};

TEST_F(Leftovers, OfTheSampleApplicationAreOfEveryKindSortedByTierAndSize) {
    addSampleApplications(places);
    const auto apps = AppCatalog(places).installedApps();

    const auto found = AppLeftoverScanner(places).scan(apps.front(), apps);
    EXPECT_EQ(std::ranges::count(found, certain, &AppLeftover::tier), 8);
    EXPECT_EQ(std::ranges::count(found, review, &AppLeftover::tier), 5);
    EXPECT_EQ(std::ranges::count(found, protectedItem, &AppLeftover::tier), 2);
    for (const LeftoverKind kind : allLeftoverKinds)
        EXPECT_GT(std::ranges::count(found, kind, &AppLeftover::kind), 0) << title(kind);
    EXPECT_TRUE(std::ranges::is_sorted(
        found, {}, [](const AppLeftover& leftover) { return std::pair(leftover.tier, -*leftover.bytes); }));
}

TEST_F(Leftovers, ThatAnotherInstalledApplicationMayOwnAreProtected) {
    add({"Caches/a.b.c", "Caches/a.b.c.cache", "Caches/a.b.c.Agent", "Caches/a.b.cd", "Logs/Shared",
         "Application Support/a.b", "LaunchAgents/a.b.c.plist", "LaunchAgents/a.b.c.updater",
         "LaunchAgents/a.b.c.agent.plist", "Group Containers/a.b.c", "Group Containers/TEAM.a.b.c",
         "Group Containers/TEAM.A.B.C", "Group Containers/a.b.c.agent.shared",
         "Group Containers/TEAM.x.a.b.c"});

    EXPECT_EQ(tiersOf({.bundleID = "a.b.c", .name = "Shared"},
                      {{.bundleID = "a.b.c.agent", .name = "SHARED"}, {.bundleID = "x.a.b.c"}}),
              (Tiers{{"Caches/a.b.c", certain},
                     {"Caches/a.b.c.cache", review},
                     {"Caches/a.b.c.Agent", protectedItem},
                     {"Logs/Shared", protectedItem},
                     {"Application Support/a.b", protectedItem},
                     {"LaunchAgents/a.b.c.plist", review},
                     {"LaunchAgents/a.b.c.agent.plist", protectedItem},
                     {"Group Containers/a.b.c", review},
                     {"Group Containers/TEAM.a.b.c", review},
                     {"Group Containers/a.b.c.agent.shared", protectedItem},
                     {"Group Containers/TEAM.x.a.b.c", protectedItem}}));

    const Tiers withCopy = tiersOf({.bundleID = "a.b.c", .extraCopies = 1});
    EXPECT_EQ(withCopy.at("Caches/a.b.c"), review);
    EXPECT_FALSE(withCopy.contains("Application Support/a.b"));
    // The name finds it first, to review; the identifier of the other application then protects it.
    EXPECT_EQ(
        tiersOf({.bundleID = "a.b.c", .name = "a.b"}, {{.bundleID = "a.b.z"}}).at("Application Support/a.b"),
        protectedItem);
}

TEST_F(Leftovers, AreNotChosenByAHostileIdentifierOrName) {
    add({"Caches/Victim", "Caches/COM.Apple.Mail", "Application Support/Pebblenix/FileCleanup/run"});
    home.write("Documents/thesis");
    places.dataHome = library / "Application Support";

    for (const std::string& text : {""s, "."s, ".."s, "../../Documents"s, "Victim\0.x"s}) {
        EXPECT_EQ(tiersOf({.bundleID = text, .name = text}), Tiers());
        EXPECT_EQ(tiersOf({.bundleID = "a.b.c", .name = text}), Tiers());
    }
    EXPECT_EQ(tiersOf({.bundleID = "path:x", .name = "Victim", .hasBundleID = false}), Tiers());
    EXPECT_EQ(
        tiersOf({.bundleID = "COM", .name = "Pebblenix"}),
        (Tiers{{"Caches/COM.Apple.Mail", protectedItem}, {"Application Support/Pebblenix", protectedItem}}));

    places.dataHome = home.makeLink("data", home.makeFolder("Library/Containers/a.b.c/share"));
    EXPECT_EQ(tiersOf({.bundleID = "a.b.c"}), (Tiers{{"Containers/a.b.c", protectedItem}}));
    EXPECT_THAT(orphans(), ElementsAre(Pair("a.b.c", protectedItem)));
}

TEST_F(Leftovers, ThatAreDoubtfulAreShownButCannotBeSelected) {
    home.makeLink("Library/Caches/a.b.c", home.makeFolder("Documents"));
    home.makeLink("Library/WebKit", home.write("Elsewhere/a.b.c").parent());
    ::chmod(home.makeFolder("Library/Containers/a.b.c").c_str(), 0);
    ::chmod(home.makeFolder("Library/HTTPStorages/a.b.c/locked").c_str(), 0);
    const EnforcedPermissions permissions;

    const auto found = AppLeftoverScanner(places).scan({.bundleID = "a.b.c"}, {});
    ASSERT_EQ(found.size(), 4U);
    EXPECT_TRUE(found[0].isSelectable() && !found[0].readable);
    EXPECT_THAT(found[1].reason, HasSubstr("밖을 가리켜"));
    EXPECT_THAT(found[2].reason, HasSubstr("심볼릭 링크"));
    EXPECT_THAT(found[3].reason, HasSubstr("접근 권한"));
    EXPECT_FALSE(found[2].bytes || found[3].bytes);
    EXPECT_EQ(std::ranges::count_if(found, &AppLeftover::isSelectable), 1);
}

TEST_F(Leftovers, OfTheDeletedSampleApplicationsAreGroupedAndRated) {
    addSampleApplications(places);
    ASSERT_THAT(orphans(),
                ElementsAre(Pair("test.oldtown.Sketchpad", certain), Pair("test.quill.Reader", certain),
                            Pair("test.lumen.viewer", review), Pair("test.forge.cli", review),
                            Pair("test.ghost.Player", protectedItem)));

    const auto groups = OrphanLeftoverScanner::current(places).scan();
    EXPECT_EQ(groups[0].displayName(), "Sketchpad");
    EXPECT_EQ(groups[0].leftovers.size(), 4U);
    EXPECT_THAT(groups[2].leftovers[0].reason, HasSubstr("같은 제작사"));
    EXPECT_THAT(groups[3].leftovers[0].reason, HasSubstr("명령줄 도구"));
    EXPECT_THAT(groups[3].leftovers[1].reason, HasSubstr("로그인할 때"));
}

TEST_F(Leftovers, OfAnythingStillKnownAreNoOrphans) {
    makeBundle(home / "Applications/A.app", {.identifier = "T.kept.app.main"});
    writeFile(places.dataHome / "applications/t.desktop.app.desktop", "");
    add({"Caches/t.kept.app.MAIN", "Caches/t.kept.app.main.helper", "Caches/t.kept.app",
         "Caches/t.desktop.app", "Caches/app.pebblenix.Pebblenix", "Caches/Com.Apple.x", "Caches/two.pieces",
         "Caches/a.b..c", "Caches/a.b.c d", "Preferences/no.suffix.here", "Logs/not.walked.here",
         "Caches/t.live.program", "Caches/t.live.arguments"});
    const std::string program = home.write("bin/agent").string();
    const auto addAgent = [&](const std::string& name, const PlistEntries& entries) {
        writeFile(library / "LaunchAgents" / (name + ".plist"),
                  encodePropertyList(entries, PlistFormat::binary));
    };
    addAgent("t.live.program", {{"Program", program}});
    addAgent("t.live.arguments", {{"ProgramArguments", std::vector{program, "-x"s}}});
    addAgent("t.dead.agent", {{"Program", program + "-gone"}, {"ProgramArguments", std::vector{program}}});
    ASSERT_EQ(::mkfifo((library / "LaunchAgents/t.pipe.agent.plist").c_str(), 0600), 0);

    EXPECT_THAT(orphans(), ElementsAre(Pair("t.dead.agent", review), Pair("t.pipe.agent", review)));
}

TEST(OrphanApp, SaysHowMuchOfItsSizeIsKnown) {
    const AppLeftover measured{.bytes = 10, .readable = true};
    EXPECT_EQ(OrphanApp{.leftovers = {measured}}.sizeText(), "10바이트");
    EXPECT_EQ((OrphanApp{.leftovers = {measured, {}}}.sizeText()), "10바이트+");
    EXPECT_EQ(OrphanApp{.leftovers = {AppLeftover()}}.sizeText(), "—");
}

} // namespace
} // namespace pebblenix::test
