#include "platform/FileSystem.h"
#include "support/FileGate.h"
#include "support/qt/FakeFileManager.h"
#include "ui/backup/BackupScreenModel.h"
#include "ui/backup/BackupTexts.h"
#include "ui/photos/PhotosModelFixture.h"

namespace pebblenix::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class PhotosBackup : public PhotosModelTest {
protected:
    PhotosBackup() {
        addScreenshots(4);
        load();
    }

    void restartAfterStoppingTheThirdCopy() {
        model->setBackupScope(BackupScope::all());
        model->chooseBackupDestination(disk, access);
        waitForPlan();
        FileGate gate(FileOperation::create, disk, 2);
        model->startBackup();
        EXPECT_TRUE(waitUntil([&] { return gate.isReached(); }));
        // A second start must not take the place of the run that the stop is meant for.
        model->startBackup();
        model->cancelBackup();
        gate.open();
        settle();
        EXPECT_EQ(model->startedBackup()->job.status, BackupStatus::cancelled);
        EXPECT_EQ(model->verifiedBackupCount(), 2);

        access->held.clear();
        restart();
    }

    Uuid interruptBackup() {
        restartAfterStoppingTheThirdCopy();
        load();
        return model->interruptedBackups().at(0)->id;
    }

    void resume(const Uuid& job) const {
        model->resumeBackup(job, access);
        settle();
    }

    Path copyOf(const std::string& name) const {
        const auto& items = model->startedBackup()->job.items;
        return disk / std::ranges::find(items, PhotoAssetID{name}, &BackupItem::assetID)->relativePath;
    }
};

class PhotosCleanup : public PhotosBackup {
protected:
    void requestCleanupOfAll() {
        model->selectAll(PhotoTab::screenshots);
        backUp(BackupScope::selection());
        requestCleanup();
        ASSERT_THAT(model->cleanupPlan()->targets, SizeIs(4));
    }

    void expectNothingDeleted(const char* outcomeStart, bool acknowledged = true) const {
        const auto before = filesBelow(pictures);
        executeCleanup(acknowledged);
        EXPECT_EQ(libraryFiles(), before);
        EXPECT_FALSE(model->cleanupOutcome().value().succeeded);
        EXPECT_THAT(model->cleanupOutcome()->message, StartsWith(outcomeStart));
    }
};

TEST_F(PhotosBackup, PlansAgainWhenTheLibraryChangesAndKeepsNoOutdatedPlan) {
    model->setBackupScope(BackupScope::all());
    model->chooseBackupDestination(disk, access);
    waitForPlan();
    addPhoto("new.jpg", 9);
    load();
    waitForPlan();
    EXPECT_THAT(model->plan()->job.items, SizeIs(5));

    model->toggleSelection({"Screenshot 1.png"}, PhotoTab::screenshots);
    EXPECT_NE(model->plan(), nullptr);
    model->setBackupScope(BackupScope::selection());
    waitForPlan();
    model->toggleSelection({"Screenshot 2.png"}, PhotoTab::screenshots);
    EXPECT_EQ(model->plan(), nullptr);

    model->refreshBackupPlan();
    waitForPlan();
    freeSpace->fails = true;
    model->setBackupScope(BackupScope::all());
    ASSERT_TRUE(waitUntil([&] { return model->notice().has_value(); }));
    model->startBackup();
    EXPECT_EQ(model->phase(), Phase::failed);
    EXPECT_THAT(filesBelow(disk), IsEmpty());
}

TEST_F(PhotosBackup, RefusesAFolderInTheLibraryOrWithoutAccess) {
    model->chooseBackupDestination(disk, access);
    for (const Path& folder : {pictures, home.makeLink("Shortcut", home.makeFolder("Pictures/Backup"))}) {
        model->chooseBackupDestination(folder, access);
        EXPECT_THAT(model->notice().value(), StartsWith("사진 보관함 안의 폴더"));
    }
    EXPECT_THAT(access->held, ElementsAre(disk));

    access->grants = false;
    model->chooseBackupDestination(home.makeFolder("Other"), access);
    EXPECT_EQ(model->notice(), "폴더에 접근할 수 없습니다. 다른 폴더를 선택해 주세요.");
    EXPECT_EQ(model->destination(), disk);
    EXPECT_THAT(access->held, IsEmpty());
}

TEST_F(PhotosBackup, AResumeSkipsWhatChangedOrLeftAndSaysSo) {
    const Uuid job = interruptBackup();
    const std::vector<BackupItem> items = model->interruptedBackups()[0]->items;
    addPhoto(items[2].assetID.rawValue, 9);
    removeItem(pictures / items[3].assetID.rawValue);
    removeItem(disk / items[0].relativePath);
    load();

    moveItem(disk, home / "Unplugged");
    resume(job);
    EXPECT_EQ(model->notice(), "백업 폴더에 접근할 수 없습니다. 폴더를 다시 선택해 주세요.");
    moveItem(home / "Unplugged", disk);

    resume(job);
    EXPECT_EQ(
        model->notice(),
        "백업 이후 변경된 사진 1장, 보관함에서 사라진 사진 1장은(는) 건너뛰었고 정리 대상에서 제외됩니다.");
    EXPECT_EQ(model->verifiedBackupCount(), 2);
    EXPECT_EQ(contentOf(disk / items[0].relativePath), contentOf(pictures / items[0].assetID.rawValue));
    EXPECT_THAT(model->interruptedBackups(), IsEmpty());

    load();
    ASSERT_THAT(model->interruptedBackups(), SizeIs(1));
    model->dismissInterruptedBackup(job);
    load();
    EXPECT_THAT(model->interruptedBackups(), IsEmpty());
}

TEST_F(PhotosBackup, AResumeRefusedForSpaceIsStillAuditedBeforeACleanup) {
    const Uuid job = interruptBackup();
    freeSpace->bytes = 0;
    resume(job);
    EXPECT_EQ(model->failureMessage(), "백업 공간이 부족하거나 확인할 수 없습니다.");
    EXPECT_EQ(model->destination(), disk);

    load();
    model->selectAll(PhotoTab::screenshots);
    EXPECT_EQ(model->verifiedSelectionCount(), 2);
    removeItem(disk);
    requestCleanup();
    EXPECT_THAT(model->cleanupPlan()->targets, IsEmpty());
    EXPECT_EQ(model->verifiedSelectionCount(), 0);
}

TEST_F(PhotosBackup, TheScreenRevealsOnlyABackupThatCompletesWhileItIsShown) {
    const auto fileManager = std::make_shared<FakeFileManager>();
    BackupScreenModel screen(model, access, fileManager, UserDefaults(home.places().defaultsFile()));
    backUp(BackupScope::all());
    screen.appear();
    EXPECT_THAT(fileManager->revealed, IsEmpty());

    for (const bool opens : {false, true}) {
        screen.setOpensFinderWhenDone(opens);
        screen.startNewBackup();
        waitForPlan();
        screen.startBackup();
        settle();
        EXPECT_THAT(fileManager->revealed, SizeIs(opens ? 1 : 0));
    }
}

TEST_F(PhotosBackup, TheBarWarnsOfAPartialBackupAndANewOneCoversTheLibraryAsItIsNow) {
    BackupScreenModel screen(model, access, std::make_shared<FakeFileManager>(),
                             UserDefaults(home.places().defaultsFile()));
    screen.appear();
    addPhoto("Screenshot 1.png", 8);
    addPhoto("new.jpg", 9);
    backUp(BackupScope::all());
    EXPECT_THAT(BackupBarContent::of(*model).detail.toStdString(), StartsWith("검증 완료 3/4개"));
    EXPECT_TRUE(BackupBarContent::of(*model).detailNeedsAttention);

    screen.startNewBackup();
    waitForPlan();
    screen.startBackup();
    settle();
    EXPECT_EQ(model->verifiedBackupCount(), 5);
    EXPECT_FALSE(BackupBarContent::of(*model).detailNeedsAttention);
}

TEST_F(PhotosCleanup, DeletesOnlyVerifiedPhotosAndLeavesNothingPending) {
    auto survivors = libraryFiles();
    model->toggleSelection({"Screenshot 1.png"}, PhotoTab::screenshots);
    backUp(BackupScope::selection());
    model->toggleSelection({"Screenshot 2.png"}, PhotoTab::screenshots);
    requestCleanup();
    EXPECT_THAT(model->cleanupPlan()->excluded, SizeIs(1));

    executeCleanup();
    EXPECT_EQ(contentOf(copyOf("Screenshot 1.png")), survivors.extract("Screenshot 1.png").mapped());
    EXPECT_EQ(libraryFiles(), survivors);
    EXPECT_THAT(loadedIDs(), SizeIs(3));
    EXPECT_THAT(model->cleanupOutcome()->message, StartsWith("사진 1개를 삭제했습니다."));
    EXPECT_THAT(access->held, IsEmpty());

    model->setCleanupWithoutBackup(true);
    requestCleanup();
    executeCleanup();
    survivors.erase("Screenshot 2.png");
    EXPECT_EQ(libraryFiles(), survivors);
    EXPECT_FALSE(model->hasPendingSelectionOrPlan());
}

TEST_F(PhotosCleanup, DeletesNothingWhenACopyOrAPhotoChangedSinceTheApproval) {
    requestCleanupOfAll();
    writeFile(copyOf("Screenshot 1.png"), "cut");
    expectNothingDeleted("그사이 사진 보관함이 바뀌어");
    EXPECT_THAT(model->cleanupPlan()->targets, SizeIs(3));

    model->setCleanupWithoutBackup(true);
    EXPECT_EQ(model->cleanupPlan(), nullptr);
    requestCleanup();
    writeFile(pictures / "Screenshot 2.png", contentOf(pictures / "Screenshot 3.png"));
    expectNothingDeleted("그사이 사진 보관함이 바뀌어");
}

TEST_F(PhotosCleanup, DeletesNothingWhenACopyIsLostWhileTheLibraryAsks) {
    requestCleanupOfAll();
    confirmDeletion = [copy = copyOf("Screenshot 4.png")] {
        removeItem(copy);
        return true;
    };
    expectNothingDeleted("사진이 삭제되지 않았습니다.");
    EXPECT_THAT(model->cleanupOutcome()->message, HasSubstr("백업 파일을 찾을 수 없거나"));
}

TEST_F(PhotosCleanup, KeepsTheCopiesOfAKeeperThatHasLeftTheLibrary) {
    writeFile(pictures / "Screenshot copy.png", contentOf(pictures / "Screenshot 1.png"));
    load();
    model->selectAllExceptRecommended(model->rows(PhotoTab::duplicates));
    model->toggleSelection({"Screenshot 2.png"}, PhotoTab::screenshots);
    model->setCleanupWithoutBackup(true);
    requestCleanup();
    ASSERT_THAT(model->cleanupPlan()->targets, SizeIs(2));

    removeItem(pictures / model->rows(PhotoTab::duplicates)[0].recommended.rawValue);
    expectNothingDeleted("그사이 사진 보관함이 바뀌어");
    EXPECT_THAT(model->selection(), ElementsAre(PhotoAssetID{"Screenshot 2.png"}));
    EXPECT_THAT(model->cleanupPlan()->targets, ElementsAre(PhotoAssetID{"Screenshot 2.png"}));
}

TEST_F(PhotosCleanup, PhotosThatWereAwayDuringACleanupLeaveNothingPendingAndComeBack) {
    const auto unplug = [&] {
        moveItem(pictures, home / "Unplugged");
        return true;
    };
    model->setCleanupWithoutBackup(true);
    for (const bool whileTheLibraryAsks : {false, true}) {
        SCOPED_TRACE(whileTheLibraryAsks);
        model->selectAll(PhotoTab::screenshots);
        if (whileTheLibraryAsks)
            confirmDeletion = unplug;
        else
            unplug();
        requestCleanup();
        executeCleanup();
        EXPECT_THAT(loadedIDs(), IsEmpty());
        EXPECT_FALSE(model->hasPendingSelectionOrPlan());

        moveItem(home / "Unplugged", pictures);
        load();
        ASSERT_THAT(loadedIDs(), SizeIs(4));
    }
}

TEST_F(PhotosCleanup, DeletesNothingWithoutConsentALibraryOrAJournal) {
    requestCleanupOfAll();
    expectNothingDeleted("삭제를 확인하지 않아", false);

    library->isUnreadable = true;
    expectNothingDeleted("사진 보관함을 다시 읽지 못해");
    EXPECT_EQ(model->phase(), Phase::failed);
    library->isUnreadable = false;

    confirmDeletion = [] { return false; };
    expectNothingDeleted("사진이 삭제되지 않았습니다.");
    EXPECT_TRUE(BackupCleanupSection::of(*model).canPlan);
    confirmDeletion = [] { return true; };

    removeItem(home.places().photoJournal());
    writeFile(home.places().photoJournal(), "not a folder");
    expectNothingDeleted("작업 기록을 저장할 수 없어");
    EXPECT_THAT(model->selection(), SizeIs(4));
}

TEST_F(PhotosCleanup, APlanFollowsTheSettingEvenWhenItIsSwitchedDuringItsMaking) {
    model->setCleanupWithoutBackup(true);
    restart();
    load();
    ASSERT_TRUE(model->cleanupWithoutBackup());

    model->selectAll(PhotoTab::screenshots);
    model->requestCleanup();
    model->setCleanupWithoutBackup(false);
    settle();
    EXPECT_EQ(model->cleanupPlan()->basis, CleanupBasis::verifiedBackup);
    EXPECT_THAT(model->cleanupPlan()->targets, IsEmpty());
}

TEST(BackupScope, APeriodCoversWholeDaysAndCountsUndatedPhotos) {
    const auto at = [](int month, int day, int hour, int minute = 0) {
        return *dateFromLocalTime(
            {.tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = 124});
    };
    const std::vector<PhotoAssetInfo> assets{{.creationDate = at(12, 30, 23, 59)},
                                             {.creationDate = at(12, 31, 0)},
                                             {.creationDate = at(12, 31, 23, 59)},
                                             {.creationDate = at(12, 31, 23, 59) + std::chrono::minutes(1)},
                                             {}};

    const BackupScope lastDay = BackupScope::period(at(12, 31, 18), at(12, 31, 6));
    const auto resolution = BackupScopeResolver::resolve(lastDay, assets, {});
    EXPECT_FALSE(lastDay.isInvalidPeriod());
    EXPECT_THAT(resolution.assets, ElementsAre(&assets[1], &assets[2]));
    EXPECT_EQ(BackupScopeSummary::of(resolution).skippedNote(), "촬영일이 없는 사진 1장은 제외됩니다");

    const BackupScope reversed = BackupScope::period(at(12, 31, 0), at(12, 30, 23));
    EXPECT_TRUE(reversed.isInvalidPeriod());
    EXPECT_THAT(BackupScopeResolver::resolve(reversed, assets, {}).assets, IsEmpty());
}

TEST(BackupTexts, RoundsTheRemainingTimeAndLeavesOutWhatNoIntegerHolds) {
    const std::map<double, std::string> cases{{0, "1초"},     {89.4, "89초"},       {89.5, "2분"},
                                              {5399, "90분"}, {5400, "1시간 30분"}, {7259, "2시간 0분"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(remainingTimeText(seconds), text);

    EXPECT_THAT(
        backupProgressTexts(
            {.verifiedItems = 1200, .totalItems = 5000, .bytesPerSecond = 12'000.9, .etaSeconds = 30}),
        ElementsAre("1200/5000개 검증", "약 12KB/초", "남은 시간 약 30초"));
    for (const double absurd :
         {1e19, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THAT(backupProgressTexts({.bytesPerSecond = absurd, .etaSeconds = absurd}), SizeIs(1));
    EXPECT_THAT(backupPlanText({.unknownSizeResources = 3}),
                HasSubstr("크기 미확인 3개 · 여유 공간 확인 불가"));
}

} // namespace
} // namespace pebblenix::test
