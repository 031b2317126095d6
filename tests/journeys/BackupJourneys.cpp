#include "journeys/Journey.h"
#include "photo_library/LivePhotosServices.h"
#include "photos_core/backup/BackupPlanner.h"
#include "platform/FileSystem.h"
#include "support/FileGate.h"
#include "support/media/MediaFiles.h"
#include "support/media/Scenes.h"

#include <QDateTime>

namespace pebblenix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Contents = std::multiset<std::string>;

Contents contentsBelow(const Path& folder) {
    Contents contents;
    for (auto& file : filesBelow(folder))
        contents.insert(std::move(file.second));
    return contents;
}

class BackupJourney : public Journey {
protected:
    BackupJourney() {
        addSamplePhotos(home.places());
        // Copying its 120 MB would only cost time.
        removeItem(pictures / "동영상/제주 바다.mp4");
    }

    void openBackup() {
        launch();
        open("백업 및 검증");
    }

    void backUpToDisk() {
        click("대상 선택…");
        answerPanel(disk);
        click("백업 시작하기");
    }

    /// Backs up the three screenshots and opens the approval sheet for them.
    void askToCleanUpScreenshots() {
        launch();
        open("사진 정리");
        click("스크린샷 3");
        click("모두 선택");
        click("선택 항목 정리하기");
        waitForText("선택한 항목 · 3장");
        EXPECT_FALSE(isEnabled("정리 계획 만들기"));
        backUpToDisk();
        waitForText("검증 완료 3/3개");
        click("정리 계획 만들기");
        waitForText("검증된 3개를 삭제합니다");
        click("동기화된 모든 기기에서 삭제됨을 이해했습니다");
    }

    const Path pictures = home.places().pictures;
    const Path disk = home.makeFolder("외장 디스크/사진 백업");
};

TEST_F(BackupJourney, BacksUpEverythingToAFolderOutsideTheLibrary) {
    openBackup();
    waitForText("모든 사진 · 24장");
    EXPECT_FALSE(isEnabled("백업 시작하기"));
    EXPECT_FALSE(isEnabled("선택한 항목"));
    screenshot("backup-start");

    click("대상 선택…");
    answerPanel(pictures / "여행");
    waitForText("사진 보관함 안의 폴더에는 백업할 수 없습니다.");
    screenshot("backup-refused");

    backUpToDisk();
    waitForText("검증 완료 24/24개");
    EXPECT_TRUE(contentsBelow(disk) == contentsBelow(pictures));
    EXPECT_THAT(fileManager->revealed, ElementsAre(disk));
    EXPECT_FALSE(isEnabled("변경"));
    scrollTo("사진 정리 열기");
    screenshot("backup-done");

    click("새 백업 만들기");
    waitForText("공간 충분");
    EXPECT_FALSE(shows("검증 완료"));
}

TEST_F(BackupJourney, BacksUpThePhotosOfAPeriod) {
    const QDate month = QDate::currentDate().addYears(-1);
    const auto addPhotoOfDay = [&](int day) {
        const QString takenAt = month.toString("yyyy:MM:") + QString::number(day) + " 23:30:00";
        const std::string content = jpegFile(paintScene(day), {.takenAt = takenAt.toStdString()});
        writeFile(pictures / (std::to_string(day) + ".jpg"), content);
        return content;
    };
    const auto dayName = [](QDate date, int day) {
        return date.toString("yyyy년 M월 ") + QString::number(day) + "일";
    };
    addPhotoOfDay(14);
    const Contents covered{addPhotoOfDay(15), addPhotoOfDay(16)};
    addPhotoOfDay(17);

    openBackup();
    click("특정 기간");
    click("시작");
    click(dayName(month, 17));
    click("종료");
    click("이전 해");
    click(dayName(month, 16));
    waitForText("기간을 확인하세요: 시작일이 종료일보다 늦습니다.");
    click("시작");
    screenshot("backup-period");
    click(dayName(month, 15));
    waitForText("특정 기간 · 2장");

    click("완료 후 Finder에서 열기");
    backUpToDisk();
    waitForText("검증 완료 2/2개");
    EXPECT_TRUE(contentsBelow(disk) == covered);
    EXPECT_THAT(fileManager->revealed, IsEmpty());
}

TEST_F(BackupJourney, ResumesAStoppedBackupAfterARestart) {
    {
        FileGate gate(FileOperation::create, disk, 10);
        openBackup();
        backUpToDisk();
        waitFor("the eleventh copy", [&] { return gate.isReached(); });
        waitForText("/27개 검증");
        screenshot("backup-running");
        click("중지");
        gate.open();
        waitForText("실패/미검증은 정리 대상에서 제외됩니다.");
        scrollTo("사진 정리 열기");
        screenshot("backup-stopped");
        quit();
    }
    JournalStore{home.places().photoJournal()}.save(
        CleanupIntent{.planID = Uuid::random(), .targets = {{"일상/IMG_4001.jpg"}, {"지운 사진.jpg"}}});

    openBackup();
    waitForText("중단된 백업 · 10/27개 완료");
    waitForText("삭제 1개 · 삭제되지 않음 1개");
    screenshot("backup-interrupted");
    click("확인");
    click("이어서 진행");
    waitForText("검증 완료 24/24개");
    EXPECT_FALSE(shows("중단된 백업"));
    EXPECT_FALSE(shows("이전 정리 결과"));
    EXPECT_TRUE(contentsBelow(disk) == contentsBelow(pictures));
}

TEST_F(BackupJourney, DeletesTheVerifiedSelectionIntoTheRecentlyDeletedFolder) {
    const Contents screenshots = contentsBelow(pictures / "스크린샷");
    auto survivors = filesBelow(pictures);
    std::erase_if(survivors, [](const auto& file) { return file.first.starts_with("스크린샷/"); });

    askToCleanUpScreenshots();
    screenshot("backup-approval");
    click("삭제");
    click(Control("삭제").within("사진 삭제"));
    waitForText("삭제 3개 완료");
    screenshot("backup-cleaned");

    EXPECT_TRUE(contentsBelow(disk) == screenshots);
    EXPECT_TRUE(contentsBelow(pictures / "최근 삭제된 항목/files") == screenshots);
    removeItem(pictures / "최근 삭제된 항목");
    EXPECT_TRUE(filesBelow(pictures) == survivors);
}

TEST_F(BackupJourney, DeletesNothingWhenACopyIsTruncatedWhileTheSheetIsOpen) {
    const auto before = filesBelow(pictures);
    askToCleanUpScreenshots();
    writeFile(disk / filesBelow(disk).begin()->first, "");
    click("삭제");

    waitForText("그사이 사진 보관함이 바뀌어 아무것도 삭제하지 않았습니다.");
    waitForText("검증 완료 2/3개");
    screenshot("backup-changed");
    EXPECT_TRUE(filesBelow(pictures) == before);
}

TEST_F(BackupJourney, SaysWhenThereIsNoAccessToTheLibraryOrNoRoomForIt) {
    constexpr std::int64_t terabyte = 1'000'000'000'000;
    const PhotosServices services = livePhotosServices(home.places(), {});
    writeVideo(pictures / "huge.mp4", paintScene(1, {64, 48}),
               {.bytes = *services.freeSpace->freeBytes(disk) + terabyte});
    BackupJob job = BackupPlanner{services.freeSpace}
                        .plan(services.library->fetchAllAssets({}).assets, disk, currentDate())
                        .job;
    job.status = BackupStatus::cancelled;
    services.journal.save(job);

    moveItem(pictures, home / "Away");
    writeFile(pictures, "not a folder");
    openBackup();
    waitForText("사진 접근 권한이 필요합니다.");
    EXPECT_FALSE(has("백업 시작하기"));
    screenshot("backup-denied");

    open("개요");
    removeItem(pictures);
    moveItem(home / "Away", pictures);
    open("백업 및 검증");
    click("대상 선택…");
    answerPanel(disk);
    waitForText("대상 공간이 부족하거나 확인할 수 없습니다.");
    EXPECT_FALSE(isEnabled("백업 시작하기"));

    click("이어서 진행");
    waitForText("백업 공간이 부족하거나 확인할 수 없습니다.");
    screenshot("backup-failed");
    click("다시 불러오기");
    click("무시");
    waitForNoText("중단된 백업");
    EXPECT_THAT(filesBelow(disk), IsEmpty());
}

using PhotoAnalysisJourney = Journey;

TEST_F(PhotoAnalysisJourney, BothDashboardAnalysesRunAndOpenTheirTab) {
    addSamplePhotos(home.places());
    launch();
    click("지금 분석하기");
    click(Control("검토하기").within("큰 동영상"));
    waitForText("1개 · 약 120MB (추정)");
    EXPECT_TRUE(isChecked("큰 동영상 1"));

    open("개요");
    click(Control("검토하기").within("유사 사진"));
    waitForText("유사 사진 후보 4그룹");
    EXPECT_TRUE(isChecked("유사 사진 4"));
}

} // namespace
} // namespace pebblenix::test
