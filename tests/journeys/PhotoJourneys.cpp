#include "journeys/Journey.h"
#include "platform/FileSystem.h"
#include "platform/Trash.h"
#include "support/FileGate.h"
#include "support/Gate.h"
#include "support/media/MediaFiles.h"
#include "support/media/Scenes.h"

namespace pebblenix::test {
namespace {

using testing::IsEmpty;

constexpr auto syncWarning = "동기화된 모든 기기에서 삭제됨을 이해했습니다";
constexpr auto noBackupWarning = "백업 없이 삭제한다는 것을 이해했습니다";
constexpr auto favoritesWarning = "즐겨찾기 사진이 포함되어 있음을 확인했습니다";
constexpr auto keeper = "대표 사진, 유지됩니다";

class PhotoJourney : public Journey {
protected:
    void openPhotos() {
        launch();
        open("사진 정리");
    }

    void openPhotosWithoutBackup() {
        launch();
        open("설정");
        click("백업 없이 바로 정리");
        open("사진 정리");
    }

    void approveWithoutBackup() {
        click("선택 항목 삭제…");
        click(syncWarning);
        click(noBackupWarning);
        click("삭제");
        waitForText("보관함에서 삭제할까요?");
    }

    Path addScreenshot(const std::string& name, QColor color, const PhotoTags& tags = {}) const {
        QImage image(60, 90, QImage::Format_RGB32);
        image.fill(color);
        return writeFile(pictures / ("Screenshot " + name + ".png"), pngFile(image, tags));
    }

    void waitForColor(const Control& cell, QColor color) {
        scrollTo(cell);
        waitFor("a thumbnail in " + color.name(), [&] {
            const QQuickItem& item = find(cell);
            const QPointF spot = item.mapToScene({item.width() / 2, item.height() / 3});
            return window().grabWindow().pixelColor(spot.toPoint()) == color;
        });
    }

    const Path pictures = home.places().pictures;
    const Path recentlyDeleted = pictures / recentlyDeletedFolderName / "files";
};

TEST_F(PhotoJourney, ShowsEveryTabAndSelectsAllButTheKeepers) {
    addSamplePhotos(home.places());
    openPhotos();
    waitForText("전체 25개");
    waitForText("2그룹의 동일 사진 후보");
    EXPECT_FALSE(isEnabled(keeper));
    EXPECT_FALSE(isEnabled("선택 해제"));
    screenshot("photos-duplicates");

    click("대표 외 선택");
    waitForText("선택 항목 2개");
    click("사진, *");
    waitForText("선택 항목 1개");
    click("표시된 그룹의 대표 외 모두 선택");
    waitForText("선택 항목 3개");
    EXPECT_FALSE(isChecked(keeper));
    scrollTo(Control("대표 외 선택").at(1));
    screenshot("photos-selected");

    click("유사 사진");
    waitForText("선택이나 정리 계획이 있으면 분석할 수 없습니다.");
    EXPECT_FALSE(isEnabled("유사 사진 찾기"));
    screenshot("photos-similar-blocked");
    click("선택 해제");

    click("큰 동영상 1");
    waitForText("1:23");
    screenshot("photos-videos");
    click("Live Photo 2");
    click("Live Photo, *");
    click("스크린샷 3");
    click("모두 선택");
    waitForText("선택 항목 4개");
    screenshot("photos-screenshots");

    click("선택 항목 정리하기");
    waitForText("사진 정리에서 고른 4장");
    EXPECT_TRUE(isChecked("선택한 항목"));
}

TEST_F(PhotoJourney, AnalysesAgainAfterAStop) {
    addSamplePhotos(home.places());
    openPhotos();
    click("유사 사진");
    {
        FileGate gate(FileOperation::open, pictures / "일상", 0);
        click("유사 사진 찾기");
        waitFor("the analysis to be under way", [&] { return gate.isReached(); });
        screenshot("photos-analyzing");
        click("중지");
        gate.open();
        waitFor("the analysis to end", [&] { return !has("중지"); });
    }
    EXPECT_TRUE(shows("유사 사진을 찾으려면 분석하세요"));

    click("유사 사진 찾기");
    waitForText("유사 사진 후보 4그룹");
    EXPECT_TRUE(has("다시 분석"));
    click("표시된 그룹의 대표 외 모두 선택");
    waitForText("선택 항목 8개");
    scrollTo(Control("대표 외 선택").at(1));
    screenshot("photos-similar");
}

TEST_F(PhotoJourney, ListsAHundredGroupsAndLeadsToOneThatWouldBeLostWhole) {
    for (int group = 0; group < 101; ++group) {
        const PhotoTags tags{.takenAt = fmt::format("{}:05:03 10:00:00", 1921 + group)};
        for (const char* copy : {"a", "b"})
            addScreenshot(fmt::format("{}{}", group, copy), QColor::fromHsv(group * 3, 120, 220), tags);
    }
    openPhotos();
    waitForText("그 외 1그룹은 표시하지 않았습니다.");
    click("표시된 그룹의 대표 외 모두 선택");
    waitForText("선택 항목 100개");
    waitForFrame();
    press(Qt::Key_End);
    screenshot("photos-overflow");

    click("스크린샷 202");
    click("모두 선택");
    waitForText("101그룹은 모든 사본이 선택되어 있습니다");
    click("그룹 보기");
    waitForText("대표 추천과 다름");
    screenshot("photos-fully-selected");
    click("대표 추천 사진이지만 선택되어 있습니다. 탭하면 선택 해제");
    waitForText("100그룹은 모든 사본이 선택되어 있습니다");
    EXPECT_FALSE(isEnabled(keeper));

    click("그룹 보기");
    waitForFrame();
    EXPECT_LT(find(keeper).mapToScene({}).y(), 0) << "The second group belongs at the top now.";
}

TEST_F(PhotoJourney, CleansWithoutABackupOnlyAfterEveryAcknowledgementAndTheLibrarysQuestion) {
    addSamplePhotos(home.places());
    addScreenshot("favorite", Qt::red, {.rating = 5});
    const auto before = filesBelow(pictures / "스크린샷");
    const std::size_t filesAtFirst = filesBelow(pictures).size();
    openPhotosWithoutBackup();
    click("스크린샷 4");
    click("모두 선택");

    const auto warnings = {syncWarning, noBackupWarning, favoritesWarning};
    click("선택 항목 삭제…");
    waitForText("선택한 4개를 백업 없이 삭제합니다");
    for (const char* warning : warnings)
        click(warning);
    screenshot("photos-approval");
    for (const char* warning : warnings) {
        click(warning);
        EXPECT_FALSE(isEnabled("삭제")) << warning;
        click(warning);
    }
    click("취소");

    const auto approve = [&] {
        click("선택 항목 삭제…");
        for (const char* warning : warnings) {
            EXPECT_FALSE(isChecked(warning));
            click(warning);
        }
        click("삭제");
        waitForText("사진 4개를 보관함에서 삭제할까요?");
    };
    approve();
    screenshot("photos-question");
    click("취소");
    waitForText("사진이 삭제되지 않았습니다.");
    EXPECT_EQ(filesBelow(pictures).size(), filesAtFirst);
    screenshot("photos-declined");

    approve();
    click("삭제");
    waitForText("사진 4개를 삭제했습니다.");
    waitForText("전체 22개");
    EXPECT_THAT(filesBelow(pictures / "스크린샷"), IsEmpty());
    auto deleted = filesBelow(recentlyDeleted);
    EXPECT_EQ(deleted.erase("Screenshot favorite.png"), 1);
    EXPECT_TRUE(deleted == before);
    screenshot("photos-deleted");
    click("알림 닫기");
    waitForNoText("삭제했습니다");
}

TEST_F(PhotoJourney, QuitsWithoutDeletingWhileTheLibraryAsks) {
    addScreenshot("1", Qt::red);
    const auto before = filesBelow(pictures);
    openPhotosWithoutBackup();
    click("스크린샷 1");
    click("모두 선택");
    approveWithoutBackup();
    quit();
    EXPECT_TRUE(filesBelow(pictures) == before);
}

TEST_F(PhotoJourney, ACellShowsThePhotoThatItDeletes) {
    const std::string red = contentOf(addScreenshot("1", Qt::red, {.takenAt = "2024:04:02 10:00:00"}));
    const Path blue = addScreenshot("2", Qt::blue, {.takenAt = "2024:05:01 10:00:00"});
    openPhotosWithoutBackup();
    window().resize(window().minimumSize());
    click("스크린샷 2");
    waitForColor("스크린샷, *", Qt::red);
    click("스크린샷, *");
    approveWithoutBackup();
    click("삭제");
    waitForText("사진 1개를 삭제했습니다.");
    waitForFrame();
    EXPECT_GT(find("소중한 추억은*").mapToScene({}).y(), 0) << "The page returns to its top for the outcome.";
    waitForColor("스크린샷, *", Qt::blue);
    EXPECT_TRUE(contentOf(recentlyDeleted / "Screenshot 1.png") == red);
    EXPECT_FALSE(contentOf(blue).empty());
}

TEST_F(PhotoJourney, DecodesNoThumbnailThatWasScrolledAway) {
    constexpr int count = 300;
    for (int index = 0; index < count; ++index)
        addScreenshot(std::to_string(index), Qt::green,
                      {.takenAt = fmt::format("{}:01:01 10:00:00", 1900 + index)});
    openPhotos();
    find("스크린샷 300");

    Gate gate;
    std::atomic<int> opened = 0;
    const FileHook hook([&, pass = gate.passage()](FileOperation operation, const Path& path) {
        if (operation == FileOperation::open && path.liesIn(pictures)) {
            ++opened;
            pass();
        }
        return 0;
    });
    click("스크린샷 300");
    for (int page = 0; page < 12; ++page) {
        press(Qt::Key_PageDown);
        waitForFrame();
    }
    screenshot("photos-placeholders");
    gate.open();
    waitForColor(Control("스크린샷, *").at(30), Qt::green);
    quit();
    EXPECT_LT(opened, count / 3);
}

TEST_F(PhotoJourney, LoadsOnceTheLibraryCanBeRead) {
    writeFile(pictures, "not a folder");
    openPhotos();
    waitForText("사진 접근 권한이 필요합니다.");
    screenshot("photos-denied");

    open("개요");
    removeItem(pictures);
    addScreenshot("1", Qt::red);
    FileGate gate(FileOperation::open, pictures, 0);
    open("사진 정리");
    waitForText("사진 보관함을 분석하는 중…");
    screenshot("photos-loading");
    gate.open();
    waitForText("동일 사진 후보를 찾지 못했습니다");
    screenshot("photos-empty");
    quit();
}

} // namespace
} // namespace pebblenix::test
