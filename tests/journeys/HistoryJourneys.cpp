#include "journeys/Journey.h"
#include "platform/FileSystem.h"
#include "support/PastRuns.h"

#include <QWindow>

namespace pebblenix::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;

using HistoryJourney = Journey;

TEST_F(HistoryJourney, ListsFileAndPhotoRunsAfterARestartAndUndoesWhatHasItsPlaceFree) {
    launch();
    open("정리 기록");
    waitForText("아직 정리한 기록이 없습니다");
    screenshot("history-empty");

    const std::string deep =
        "2025/가족 여행/제주도 서귀포 3박 4일/편집하기 전의 원본 영상/첫째 날 오전/바다.mov";
    journalPhotoCleanup(home.places(), currentDate() - 24h, {{{"a.jpg"}, CleanupResult::deleted}});
    trashAsOneRun(home.places(),
                  {home.write("Movies/" + deep, "sea"), home.write("Movies/<b>taken.mov", "old")},
                  CleanupSource::largeFiles);
    click("새로고침");
    waitForText("2개를 원래 위치로 되돌릴 수 있습니다.");

    home.write("Movies/<b>taken.mov", "new");
    launch();
    open("정리 기록");
    waitForText("1개를 원래 위치로 되돌릴 수 있습니다.");
    EXPECT_TRUE(shows("대용량 파일 정리"));
    EXPECT_TRUE(shows("사진 1개 삭제"));
    click("항목 2개 보기");
    waitForText("휴지통 · 되돌릴 수 있음");
    screenshot("history-runs");

    click("되돌리기");

    waitForText(
        "1개를 원래 위치로 되돌렸습니다. 1개는 되돌리지 못했습니다(같은 이름의 항목이 이미 있습니다.).");
    EXPECT_THAT(filesBelow(home / "Movies"), ElementsAre(Pair(deep, "sea"), Pair("<b>taken.mov", "new")));
    EXPECT_THAT(filesBelow(home.places().trashRoot()), ElementsAre(Pair("<b>taken.mov", "old")));
    EXPECT_FALSE(has("되돌리기"));
    EXPECT_FALSE(shows("되돌릴 수 있음"));
    EXPECT_TRUE(shows("<b>taken.mov"));
    screenshot("history-undone");
}

TEST_F(HistoryJourney, TheOutcomeOfAnUndoIsInSightFarDownTheList) {
    const Path file = home.write("Movies/first.mov");
    trashAsOneRun(home.places(), {file}, CleanupSource::largeFiles);
    for (int later = 0; later < 8; ++later)
        journalPhotoCleanup(home.places(), currentDate() + 1h, {{{"a.jpg"}, CleanupResult::deleted}});
    launch();
    open("정리 기록");
    waitForText("사진 1개 삭제");

    scrollTo("되돌리기");
    click("되돌리기");

    const QString message = "1개를 원래 위치로 되돌렸습니다.";
    waitForText(message);
    waitForFrame();
    EXPECT_GT(find(message).mapToScene({0, 0}).y(), 0);
    screenshot("history-undone-below");
}

/// Runs that are undone, put back or thrown away where the screen that made them does not see it.
class UndoElsewhereJourney : public Journey {
protected:
    /// Both files, measured.
    void launchWithTwoFiles() {
        home.write("first.bin", noise(1'900'000, 1));
        home.write("second.bin", noise(1'800'000, 2));
        launch();
        openLargeFiles();
        click("분석 시작");
    }

    void trashFromLargeFiles(const char* name) {
        openLargeFiles();
        click(name);
        click("휴지통으로 이동…");
        click("휴지통으로 이동");
        waitForText("휴지통으로 이동 1개");
        find("되돌리기");
    }

    bool isHome(const char* name) const { return itemExists(home / name); }

    void openLargeFiles() {
        open("대용량 · 중복 파일");
        click("대용량 파일");
    }

    void restoreFromOutside() { home.runTrashClient("echo 0 | trash-restore"); }

    /// As when the user goes to another program and comes back.
    void leaveAndComeBack(const std::function<void()>& meanwhile) {
        QWindow other;
        other.show();
        other.requestActivate();
        waitFor("another program's window", [&] { return !window().isActive(); });
        meanwhile();
        window().requestActivate();
        waitFor("the window back", [&] { return window().isActive(); });
    }

    void waitForNoUndo() {
        waitFor("the undo to be withdrawn", [&] {
            waitForFrame();
            return !has("되돌리기");
        });
    }
};

TEST_F(UndoElsewhereJourney, TheScreenStopsOfferingARunThatTheHistoryUndid) {
    launchWithTwoFiles();
    trashFromLargeFiles("first.bin");

    open("정리 기록");
    click("되돌리기");
    waitForText("1개를 원래 위치로 되돌렸습니다.");
    openLargeFiles();

    waitForNoUndo();
    EXPECT_TRUE(shows("휴지통으로 이동 1개"));
    EXPECT_TRUE(isHome("first.bin"));
}

TEST_F(UndoElsewhereJourney, BothOffersFollowARestoreInAnotherProgram) {
    launchWithTwoFiles();
    trashFromLargeFiles("first.bin");

    leaveAndComeBack([&] { restoreFromOutside(); });
    waitForNoUndo();
    open("정리 기록");
    waitForText("휴지통을 비웠거나 이미 되돌려서 되돌릴 항목이 없습니다.");
    EXPECT_FALSE(has("되돌리기"));

    trashFromLargeFiles("second.bin");
    open("정리 기록");
    waitForText("1개를 원래 위치로 되돌릴 수 있습니다.");
    leaveAndComeBack([&] { restoreFromOutside(); });
    waitForNoUndo();
    EXPECT_FALSE(shows("되돌릴 수 있습니다."));
    screenshot("history-restored-elsewhere");
}

TEST_F(UndoElsewhereJourney, AnOfferThatWentStaleUnderTheUsersEyesIsOnlyWithdrawn) {
    launchWithTwoFiles();
    trashFromLargeFiles("first.bin");
    restoreFromOutside();
    click("되돌리기");
    waitForNoUndo();

    trashFromLargeFiles("second.bin");
    open("정리 기록");
    find("되돌리기");
    restoreFromOutside();
    click("되돌리기");
    waitForNoUndo();

    EXPECT_FALSE(shows("되돌릴 수 있습니다."));
    EXPECT_FALSE(shows("되돌리지 못했습니다"));
    openLargeFiles();
    EXPECT_FALSE(shows("되돌리지 못했습니다"));
    EXPECT_TRUE(isHome("first.bin") && isHome("second.bin"));
}

} // namespace
} // namespace pebblenix::test
