#include "journeys/Journey.h"

namespace pebblenix::test {
namespace {

using DashboardJourney = Journey;

TEST_F(DashboardJourney, Look) {
    makeSampleHome(home.places());
    launch();
    waitForText("여유 공간");
    screenshot("dashboard");
    click("분석하기");
    waitForText("측정된 공간");
    click("지금 분석하기");
    waitForText("지금 정리할 수 있는 공간");
    screenshot("dashboard-done");
    scrollTo("시스템 캐시");
    screenshot("dashboard-rows");
}

} // namespace
} // namespace pebblenix::test
