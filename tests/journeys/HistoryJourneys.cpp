#include "journeys/Journey.h"
#include "support/PastRuns.h"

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

} // namespace
} // namespace pebblenix::test
