#include "advanced_ui/MaintenanceFixture.h"
#include "advanced_ui/apps/AppsViewModel.h"
#include "advanced_ui/apps/BundleIcon.h"
#include "advanced_ui/caches/CachesViewModel.h"
#include "advanced_ui/leftovers/OrphanViewModel.h"
#include "platform/Cancelled.h"
#include "platform/FileStatus.h"
#include "platform/FullDiskAccess.h"
#include "support/Bundles.h"
#include "support/FileGate.h"
#include "support/SampleApplications.h"
#include "ui/support/QtText.h"

#include <filesystem>

namespace pebblenix::test {
namespace {

using testing::ElementsAre;

class MaintenanceModels : public MaintenanceFixture {
protected:
    MaintenanceModels() { addSampleApplications(home.places()); }

    static void settle(CleanupListModel& model) {
        ASSERT_TRUE(waitUntil([&] { return !model.isBusy(); }));
    }
    static void settle(AppsViewModel& model) {
        ASSERT_TRUE(waitUntil(
            [&] { return !model.isLoading() && !model.isLoadingLeftovers() && !model.removal()->isBusy(); }));
    }

    static void choose(AppsViewModel& model, std::string_view bundleID) {
        model.refresh();
        settle(model);
        model.select(rowKey(bundleID));
        settle(model);
    }

    void erase(std::string_view relative) { std::filesystem::remove_all((home / relative).string()); }
};

TEST_F(MaintenanceModels, AStoppedScanYieldsNoList) {
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(services.listInstalledApps(stop.get_token()), Cancelled);
    EXPECT_THROW(services.scanAppLeftovers({}, {}, stop.get_token()), Cancelled);
    EXPECT_THROW(services.cacheCandidates(stop.get_token()), Cancelled);
    EXPECT_THROW(services.scanOrphans(stop.get_token()), Cancelled);
}

TEST_F(MaintenanceModels, OnlyTheLatestSelectionGetsItsLeftovers) {
    FileGate gate(FileOperation::open, home / "Library/Containers/test.lumen.studio", 0);
    AppsViewModel model(services);
    choose(model, "test.tiny.timer");
    model.select(rowKey("test.lumen.studio"));
    ASSERT_TRUE(waitUntil([&] { return gate.isReached(); }));
    model.requestRemoval();
    EXPECT_FALSE(model.removal()->isConfirming());

    model.select(rowKey("test.dalbit.memo"));
    settle(model);
    gate.open();
    choose(model, "test.dalbit.memo");
    EXPECT_EQ(model.leftovers()->count(), 2);
}

TEST_F(MaintenanceModels, AListingThatBeganBeforeARemovalNeverShowsTheRemovedApplication) {
    // An icon is read when the listing already holds every application.
    const Path icon = bundleIconFile(home / "Applications/Lumen Studio.app").value();
    std::optional<FileGate> gate;
    AppsViewModel model(services);
    choose(model, "test.dalbit.memo");
    gate.emplace(FileOperation::open, icon, 0);
    model.refresh();
    ASSERT_TRUE(waitUntil([&] { return gate->isReached(); }));
    model.requestRemoval();
    model.removal()->confirm();
    ASSERT_TRUE(waitUntil([&] { return model.canUndo(); }));

    QObject::connect(&model, &AppsViewModel::changed, [&] { EXPECT_EQ(model.appCount(), 5); });
    gate->open();
    settle(model);
}

TEST_F(MaintenanceModels, AnApplicationThatVanishesWhileItsRemovalIsConfirmedKeepsItsLeftovers) {
    AppsViewModel model(services);
    choose(model, "test.dalbit.memo");
    const auto before = filesBelow(home / "Library");
    model.requestRemoval();
    erase("Applications/달빛 메모.app");
    model.refresh();
    EXPECT_EQ(model.appCount(), 5);
    EXPECT_FALSE(model.hasSelection());

    model.removal()->confirm();
    settle(model);
    EXPECT_EQ(filesBelow(home / "Library"), before);
}

TEST_F(MaintenanceModels, ASecondCopyOfTheSelectedApplicationEndsWhatWasPreparedForTheFirst) {
    // One name is found before the selected bundle and takes its row; the other is found after it.
    for (const char* copy : {"Applications/A.app", "Applications/하나 더.app"}) {
        AppsViewModel model(services);
        choose(model, "test.dalbit.memo");
        model.requestRemoval();
        makeBundle(home / copy, {.identifier = "test.dalbit.memo"});
        const auto before = filesBelow(home.path());
        model.refresh();
        settle(model);

        model.removal()->confirm();
        settle(model);
        ASSERT_TRUE(filesBelow(home.path()) == before) << copy;
        erase(copy);
    }
}

TEST_F(MaintenanceModels, WithoutAJournalNothingMovesAndTheSelectionStays) {
    writeFile(home.places().fileCleanupJournal(), "a file in the folder's place");
    const auto before = filesBelow(home.path());

    AppsViewModel apps(services);
    choose(apps, "test.dalbit.memo");
    apps.requestRemoval();
    apps.removal()->confirm();
    settle(apps);
    EXPECT_EQ(apps.notice(), displayText(journalFailureNotice));
    EXPECT_TRUE(apps.canRequestRemoval());

    CachesViewModel caches(services);
    caches.load();
    settle(caches);
    caches.selectAllSafe();
    caches.requestRemoval();
    caches.removal()->confirm();
    settle(caches);
    EXPECT_EQ(caches.notice(), displayText(journalFailureNotice));
    EXPECT_TRUE(caches.hasSelection());
    EXPECT_EQ(filesBelow(home.path()), before);
}

TEST_F(MaintenanceModels, AProtectedCacheCannotBeTickedAndAStalePlanDoesNotRun) {
    CachesViewModel model(services);
    model.load();
    settle(model);
    model.toggle(rowKey((home / ".cache/thumbnails").string()));
    EXPECT_FALSE(model.hasSelection());

    model.selectAllSafe();
    model.requestRemoval();
    erase(".cache/uv");
    model.load();
    settle(model);
    model.removal()->confirm();
    EXPECT_FALSE(model.isBusy());
    EXPECT_TRUE(itemExists(home / ".cache/pip"));
}

TEST_F(MaintenanceModels, LeftoversThatARunSparesStayListedWithTheirReason) {
    std::optional<FileHook> noAccess(std::in_place, [](FileOperation, const Path& path) {
        return path == fullDiskAccessProbe() ? EPERM : 0;
    });
    OrphanViewModel model(services);
    model.load();
    settle(model);
    const QString sketchpad = rowKey("test.oldtown.Sketchpad");
    model.toggle(sketchpad);
    model.requestRemoval();
    EXPECT_TRUE(model.notice().startsWith("컨테이너 1개는 옮기지 않습니다."));
    EXPECT_TRUE(model.planText().startsWith("1개 앱 · 3개 위치"));
    ASSERT_TRUE(model.needsFullDiskAccess());
    model.openFullDiskAccess();
    EXPECT_THAT(fileManager->revealed, ElementsAre(home / "Library/Containers/test.oldtown.Sketchpad"));
    home.write("Library/Preferences/test.oldtown.Sketchpad.plist", "changed");
    model.removal()->confirm();
    settle(model);

    EXPECT_EQ(model.result().statusTitle, "일부만 휴지통으로 옮겼습니다");
    EXPECT_FALSE(model.hasSelection());
    EXPECT_TRUE(itemExists(home / "Library/Containers/test.oldtown.Sketchpad"));
    const OrphanRow* row = model.rows()->find(sketchpad);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->locationsText, "위치 2개");
    EXPECT_EQ(row->failuresText, "1개 실패");

    noAccess.reset();
    model.toggle(sketchpad);
    model.requestRemoval();
    EXPECT_FALSE(model.needsFullDiskAccess());
    EXPECT_TRUE(model.planText().startsWith("1개 앱 · 2개 위치"));
}

TEST_F(MaintenanceModels, AnApplicationThatCameBackSinceTheScanKeepsItsData) {
    OrphanViewModel model(services);
    model.load();
    settle(model);
    makeBundle(home / "Applications/Sketchpad.app", {.identifier = "test.oldtown.Sketchpad"});
    const auto container = filesBelow(home / "Library/Containers/test.oldtown.Sketchpad");
    model.selectCertain();
    model.requestRemoval();
    EXPECT_TRUE(model.notice().contains("test.oldtown.Sketchpad"));
    model.removal()->confirm();
    settle(model);

    ASSERT_TRUE(itemExists(home / "Library/Containers/test.oldtown.Sketchpad"));
    EXPECT_EQ(filesBelow(home / "Library/Containers/test.oldtown.Sketchpad"), container);
    EXPECT_FALSE(model.rows()->find(rowKey("test.quill.Reader")));
}

TEST_F(MaintenanceModels, AnIconIsReadFromItsBundleUnlessItIsDamaged) {
    const Path bundle = home / "Applications/Lumen Studio.app";
    EXPECT_FALSE(readBundleIcon(bundle).isNull());
    const Path icon = bundleIconFile(bundle).value();
    for (const char* content : {"", "icns", "<svg/>"}) {
        writeFile(icon, content);
        EXPECT_TRUE(readBundleIcon(bundle).isNull()) << content;
    }
}

TEST(RemovalResult, NamesWhatBecameOfARun) {
    const auto resultOf = [](std::string_view outcomes, std::size_t unsavedRecords = 0) {
        const std::map<char, TrashOutcome> byLetter{{'t', TrashOutcome::trashed()},
                                                    {'d', TrashOutcome::deleted()},
                                                    {'s', TrashOutcome::skipped("사유")},
                                                    {'f', TrashOutcome::failed("사유")}};
        TrashRunReport report;
        for (const char letter : outcomes)
            report.records.push_back({.original = Path("/item"), .outcome = byLetter.at(letter)});
        report.unsavedRecords = unsavedRecords;
        return RemovalResult::of(report, "완료");
    };
    const std::array<const char*, 3> cases[] = {
        {"tt", "완료", "휴지통으로 이동 2개 · 실패 0개 · 건너뜀 0개 · "},
        {"dd", "영구 삭제했습니다", "영구 삭제 2개 · 실패 0개 · 건너뜀 0개 · "},
        {"ttdf", "일부만 처리했습니다", "휴지통으로 이동 2개 · 영구 삭제 1개 · 실패 1개 · 건너뜀 0개 · "},
        {"s", "아무것도 처리하지 못했습니다", "휴지통으로 이동 0개 · 실패 0개 · 건너뜀 1개 · "},
    };
    for (const auto& [outcomes, title, counts] : cases) {
        EXPECT_EQ(resultOf(outcomes).statusTitle, title);
        EXPECT_TRUE(resultOf(outcomes).detail.startsWith(counts)) << outcomes;
    }
    EXPECT_THAT(resultOf("stf").problems, ElementsAre("item: 건너뜀 — 사유", "item: 실패 — 사유"));
    EXPECT_EQ(resultOf("ffffff").moreProblems, "");
    EXPECT_TRUE(resultOf("fffffffff").moreProblems.startsWith("그 외 3개도"));
    // The journal lacks the last four records, of which three removed their items.
    EXPECT_THAT(
        resultOf("ttdfd", 4).problems,
        ElementsAre("작업 기록을 끝까지 저장하지 못해 3개는 정리 기록에 남지 않았습니다. 1개는 휴지통에 "
                    "그대로 있고, 2개는 영구 삭제되었습니다.",
                    "item: 실패 — 사유"));
}

} // namespace
} // namespace pebblenix::test
