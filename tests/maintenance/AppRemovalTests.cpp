#include "core/trash/TrashRestore.h"
#include "core/trash/TrashRunLog.h"
#include "maintenance/RunningApps.h"
#include "maintenance/apps/AppCatalog.h"
#include "maintenance/apps/AppRemovalEligibility.h"
#include "maintenance/apps/AppRemovalExecutor.h"
#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "support/Bundles.h"
#include "support/LinkSwap.h"
#include "support/TemporaryHome.h"

#include <gmock/gmock.h>

namespace pebblenix::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Obstacle = AppRemovalEligibility::Obstacle;

/// An outcome's reason, or the name of an outcome that has none.
std::vector<std::string> outcomes(const TrashRunReport& report) {
    std::vector<std::string> texts;
    for (const TrashRecord& record : report.records)
        texts.push_back(record.isTrashed()   ? "trashed"
                        : record.isRemoved() ? "deleted"
                                             : record.outcome.reason);
    return texts;
}

class AppRemoval : public testing::Test {
protected:
    AppRemoval() {
        makeBundle(bundle, {.identifier = identifier, .program = BundleRecipe::Program::executable});
        plan.app = AppCatalog(home.places()).installedApps().front();
        plan.bundle = AppRemovalItem::bundleOf(plan.app);
        addLeftover(home.write("Library/Caches/mine/blob", "cached").parent());
        addLeftover(home.write("Library/Preferences/mine.plist", "settings"));
    }

    void addLeftover(const Path& url) {
        plan.leftovers.push_back({.url = url, .bytes = 10, .fingerprint = FileFingerprint::capture(url)});
    }

    std::map<std::string, std::string> userFiles() const {
        auto files = filesBelow(home.path());
        std::erase_if(files, [](const auto& file) { return file.first.starts_with(".local/"); });
        return files;
    }

    void expectRefusal(const std::string& reason) {
        const auto before = userFiles();
        const TrashRunReport report = executor.execute(plan, true);
        EXPECT_THAT(outcomes(report),
                    ElementsAre(HasSubstr(reason), HasSubstr("앱 본체를"), HasSubstr("앱 본체를")));
        EXPECT_EQ(userFiles(), before);
        EXPECT_THAT(TrashRunLog::list(executor.logDirectory),
                    testing::Contains(testing::Field(&TrashRunReport::records, report.records)));
    }

    TemporaryHome home;
    std::string identifier = "test." + Uuid::random().text();
    Path bundle = home / "Applications/Mine.app";
    Trash trash{home.places()};
    AppRemovalPlan plan;
    AppRemovalExecutor executor{.trasher = std::make_shared<SystemTrasher>(trash),
                                .leftoverPolicy = {.allowedRoots = {home / "Library"},
                                                   .deniedRoots = PathPolicy::defaultDeniedRoots()},
                                .applicationRoots = AppCatalog(home.places()).applicationRoots,
                                .logDirectory = home.places().fileCleanupJournal(),
                                .runningBundleIDs = [] { return WorkspaceRunningApps().runningBundleIDs(); },
                                .deleter = std::make_shared<PermanentDeleter>()};
};

TEST_F(AppRemoval, IsOfferedOnlyForAPlainBundleInAnApplicationFolder) {
    const std::vector<std::pair<InstalledApp, std::optional<Obstacle>>> cases{
        {plan.app, std::nullopt},
        {{.bundleID = "COM.apple.Mail", .url = bundle}, Obstacle::appleApp},
        {{.bundleID = "t.self", .url = bundle}, Obstacle::thisProgram},
        {{.bundleID = "t.running", .url = bundle}, Obstacle::running},
        {{.url = home.makeFolder("Applications/Sub/Deep.app")}, Obstacle::outsideRoots},
        {{.url = home.makeLink("Applications/Link.app", bundle)}, Obstacle::notABundle},
        {{.url = home / "Applications/Sub"}, Obstacle::notABundle}};
    for (const auto& [app, obstacle] : cases)
        EXPECT_EQ(
            AppRemovalEligibility::evaluate(app, executor.applicationRoots, "t.self", {"t.running"}).obstacle,
            obstacle)
            << app.bundleID << app.url.string();
}

TEST_F(AppRemoval, MovesTheBundleThenItsLeftoversAndIsUndoneFromItsJournal) {
    const auto before = userFiles();
    std::vector<std::int64_t> completed;
    const TrashRunReport report = executor.execute(
        plan, true, [&](const TrashProgress& progress) { completed.push_back(progress.completed); });

    EXPECT_THAT(outcomes(report), ElementsAre("trashed", "trashed", "trashed"));
    EXPECT_EQ(report.records.front().original, bundle);
    EXPECT_THAT(completed, ElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(userFiles().empty());

    const TrashRunReport journal = TrashRunLog::list(executor.logDirectory).at(0);
    EXPECT_EQ(journal.source, CleanupSource::appRemoval);
    EXPECT_EQ(restore(journal, trash), RestoreReport{.restored = 3});
    EXPECT_EQ(userFiles(), before);
}

TEST_F(AppRemoval, ALibraryFolderSwappedForALinkAtTheActLeavesWhatTheLinkLeadsTo) {
    home.write("private/mine/blob", "private");
    const Path caches = home / "Library/Caches";
    for (const bool permanent : {false, true}) {
        plan.permanent = permanent;
        const SwapForLink swap(permanent ? FileOperation::remove : FileOperation::move, caches,
                               home / "private", permanent ? caches : home.places().trashRoot() / "mine");
        const std::string removed = permanent ? "deleted" : "trashed";
        EXPECT_THAT(outcomes(executor.execute(plan, true)), ElementsAre(removed, removed, removed));
        EXPECT_TRUE(swap.isSwapped());
        EXPECT_THAT(filesBelow(home / "private"), ElementsAre(testing::Pair("mine/blob", "private")));
        EXPECT_FALSE(itemExists(home / "Library/Caches.moved/mine"));
        if (permanent)
            break;
        ::unlink(caches.c_str());
        moveItem(Path(caches.string() + ".moved"), caches);
        ASSERT_EQ(restore(TrashRunLog::list(executor.logDirectory).at(0), trash).restored, 3);
        plan.bundle = AppRemovalItem::bundleOf(plan.app);
        for (AppRemovalItem& leftover : plan.leftovers)
            leftover.fingerprint = FileFingerprint::capture(leftover.url);
    }
}

TEST_F(AppRemoval, DeletesForGoodOnlyWithADeleter) {
    plan.permanent = true;
    auto deleter = std::exchange(executor.deleter, nullptr);
    expectRefusal("영구 삭제가 허용되지 않은");

    executor.deleter = deleter;
    EXPECT_THAT(outcomes(executor.execute(plan, true)), ElementsAre("deleted", "deleted", "deleted"));
    EXPECT_TRUE(userFiles().empty());
    EXPECT_FALSE(itemExists(home.places().trashRoot()));
}

TEST_F(AppRemoval, TouchesNothingWithoutApprovalOrJournal) {
    const auto before = userFiles();
    EXPECT_THROW(executor.execute(plan, false), TrashError);
    executor.logDirectory = home / "Library/Preferences/mine.plist/journal";
    EXPECT_THROW(executor.execute(plan, true), TrashError);
    EXPECT_EQ(userFiles(), before);
}

TEST_F(AppRemoval, MovesNothingWhenTheBundleIsNoLongerTheOneReviewed) {
    {
        const RunningBundle running(bundle);
        expectRefusal("앱이 실행 중입니다.");
    }
    makeBundle(bundle, {.identifier = identifier, .version = "2.0 update"});
    expectRefusal("스캔 이후 변경되었거나");
    makeBundle(bundle, {.identifier = "test.another.app"});
    expectRefusal("번들 ID가 다릅니다");
    plan.app.hasBundleID = false;
    expectRefusal("번들 ID가 다릅니다");
    moveItem(bundle, home / "Moved.app");
    expectRefusal("앱이 없어졌거나");
    home.makeLink("Applications/Mine.app", home / "Moved.app");
    expectRefusal("링크라서");
    plan.bundle.url = home / "Moved.app";
    expectRefusal("표준 앱 폴더 밖에 있어 제거하지");
}

TEST_F(AppRemoval, RefusesARunningBundleThatStatesNoIdentifier) {
    removeItem(bundle);
    makeBundle(bundle, {.program = BundleRecipe::Program::executable});
    // The process knows its bundle by the real path, the catalogue by the one through the link.
    moveItem(home / "Applications", home / "Programs");
    home.makeLink("Applications", home / "Programs");
    plan.app = AppCatalog(home.places()).installedApps().front();
    plan.bundle = AppRemovalItem::bundleOf(plan.app);
    ASSERT_FALSE(plan.app.hasBundleID);
    {
        const RunningBundle running(bundle);
        expectRefusal("앱이 실행 중입니다.");
    }
    EXPECT_TRUE(executor.execute(plan, true).records.front().isTrashed());
}

TEST_F(AppRemoval, KeepsTheLeftoversWhenTheBundleCannotBeMoved) {
    const FileHook hook([&](FileOperation operation, const Path& path) {
        return operation == FileOperation::move && path.liesIn(home.places().trashRoot()) ? EACCES : 0;
    });
    expectRefusal("권한");
}

TEST_F(AppRemoval, ChecksEveryLeftoverAgain) {
    home.write("Library/Preferences/mine.plist", "changed settings");
    addLeftover(home.write("Library/Caches/other/deep", "deep"));
    addLeftover(home.write("Other/Library/Caches/mine", "outside"));
    addLeftover(home.write("Library/Caches/com.APPLE.x", "system"));
    addLeftover(home.makeFolder("Library/Application Support/Pebblenix"));
    executor.logDirectory = home / "Library/Application Support/Pebblenix/FileCleanup";

    const TrashRunReport report = executor.execute(plan, true);
    EXPECT_THAT(
        outcomes(report),
        ElementsAre("trashed", "trashed", HasSubstr("스캔 이후"), HasSubstr("바로 아래의 항목이 아니라"),
                    executor.leftoverPolicy.evaluate(home / "Other/Library/Caches/mine").denial.value(),
                    HasSubstr("Apple"), HasSubstr("작업 기록")));
    EXPECT_THAT(userFiles(), testing::IsSupersetOf(std::map<std::string, std::string>{
                                 {"Library/Preferences/mine.plist", "changed settings"},
                                 {"Library/Caches/other/deep", "deep"},
                                 {"Other/Library/Caches/mine", "outside"},
                                 {"Library/Caches/com.APPLE.x", "system"}}));
}

TEST_F(AppRemoval, SparesTheLeftoversOfAnApplicationThatStartsMeanwhile) {
    executor.runningBundleIDs = [&] {
        return itemExists(bundle) ? std::set<std::string>() : std::set{identifier};
    };
    EXPECT_THAT(outcomes(executor.execute(plan, true)),
                ElementsAre("trashed", "앱이 실행 중입니다.", "앱이 실행 중입니다."));
    EXPECT_EQ(userFiles().size(), 2U);
}

TEST_F(AppRemoval, StopsWhenTheJournalCanNoLongerBeSaved) {
    const FileHook hook([&](FileOperation, const Path& path) {
        return path.liesIn(executor.logDirectory) && !itemExists(home / "Library/Caches/mine") ? ENOSPC : 0;
    });
    EXPECT_THAT(outcomes(executor.execute(plan, true)),
                ElementsAre("trashed", "trashed", "기록을 저장하지 못해 중단했습니다."));
    EXPECT_EQ(contentOf(home / "Library/Preferences/mine.plist"), "settings");
}

} // namespace
} // namespace pebblenix::test
