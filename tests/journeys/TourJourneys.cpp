#include "journeys/Journey.h"

namespace pebblenix::test {
namespace {

using TourJourney = Journey;

TEST_F(TourJourney, EveryScreenOfAnEmptyHomeSaysThatThereIsNothing) {
    launch();
    click("지금 분석하기");
    waitForText("다시 분석");
    screenshot("empty-dashboard");

    open("사진 정리");
    waitForText("전체 0개");
    screenshot("empty-photos");
    open("백업 및 검증");
    EXPECT_FALSE(isEnabled("백업 시작하기"));
    screenshot("empty-backup");

    open("대용량 · 중복 파일");
    click("중복 파일");
    click("폴더 선택…");
    answerPanel(home.path());
    waitForText("중복 파일이 없습니다.");
    screenshot("empty-duplicates");

    open("앱 관리 · 삭제");
    waitForText("앱을 찾지 못했습니다.");
    screenshot("empty-apps");
    click("삭제된 앱의 찌꺼기*");
    waitForText("삭제된 앱이 남긴 데이터를 찾지 못했습니다.");
    screenshot("empty-leftovers");

    open("스마트 정리");
    click("캐시 정리");
    waitForText("정리할 수 있는 캐시를 찾지 못했습니다.");
    screenshot("empty-caches");
}

// scripts/screenshots takes the README's pictures from this one.
TEST_F(TourJourney, TheSampleHomeHasSomethingForEveryScreen) {
    makeSampleHome(home.places());
    launch();
    open("디스크 분석");
    click("측정 시작");
    waitForText("종류별 용량");
    open("개요");
    waitForText("측정된 공간");
    screenshot("tour-dashboard");

    open("대용량 · 중복 파일");
    click("대용량 파일");
    click("설치 디스크.iso");
    click("옛 노트북 백업.zip");
    waitForText("선택 2개");
    screenshot("tour-large-files");

    open("사진 정리");
    click("대표 외 선택");
    waitForText("선택 항목 2개");
    screenshot("tour-photos");

    open("앱 관리 · 삭제");
    click("Lumen Studio*");
    waitForText("Application Support");
    screenshot("tour-apps");
}

} // namespace
} // namespace pebblenix::test
