#include "journeys/Journey.h"
#include "platform/FileSystem.h"
#include "scanner/StorageIndexStore.h"
#include "support/Gate.h"

namespace pebblenix::test {
namespace {

const QString storageScreen = "디스크 분석";

struct SlowVolumes : VolumeProviding {
    std::function<void()> wait;

    explicit SlowVolumes(std::function<void()> delay) : wait(std::move(delay)) {}
    std::vector<VolumeInfo> volumes() const override {
        wait();
        return {};
    }
};

using StorageJourney = Journey;

TEST_F(StorageJourney, ARestartShowsTheSavedMeasurementAndThenAChangeMadeInBetween) {
    addSampleFiles(home.places());
    addSampleLargeFiles(home.places());
    for (int i = 0; i < 12; ++i)
        home.write("Code/app" + std::to_string(i) + "/main.c");
    launch();
    open(storageScreen);
    waitForText("아직 측정하지 않았습니다");
    screenshot("storage-idle");

    click("측정 시작");
    waitForText("마지막 측정");
    EXPECT_TRUE(shows("동영상"));
    EXPECT_TRUE(shows("시스템 및 기타 (추정)"));
    screenshot("storage-result");
    scrollTo("Code");
    click("Code");
    scrollTo("그 외 폴더 2개");
    screenshot("storage-folders");

    quit();
    home.write("Recordings/concert.wav", noise(3'000'000, 1));
    launch();
    open(storageScreen);

    waitForText("마지막 측정");
    scrollTo("Recordings");
}

TEST_F(StorageJourney, ASavedMeasurementWithoutAHistoryStaysAndSaysSo) {
    addSampleFiles(home.places());
    launch();
    open(storageScreen);
    click("측정 시작");
    waitForText("마지막 측정");
    quit();
    const auto store = StorageIndexStore::standard(home.places());
    StorageIndex index = store.load().value();
    index.position.value().volumeUUID = "another volume";
    store.save(index);

    launch();
    open(storageScreen);

    waitForText("지난 분석 이후의 변경 내역을 읽지 못했습니다.");
    EXPECT_TRUE(shows("종류별 용량"));
    screenshot("storage-notice");
    click("다시 측정");
    waitForNoText("변경 내역");
}

TEST_F(StorageJourney, AMeasurementCanBeHiddenAndStopped) {
    addSampleFiles(home.places());
    const Gate gate;
    desktop.volumes = std::make_shared<SlowVolumes>(gate.passage());
    launch();
    open(storageScreen);

    click("측정 시작");
    waitForText("저장공간을 측정하고 있어요");
    screenshot("storage-overlay");
    click("중지");
    waitForText("아직 측정하지 않았습니다");

    click("측정 시작");
    click("가리기");
    waitForNoText("저장공간을 측정하고 있어요");
    screenshot("storage-scanning");
    click("측정 중지");
    waitForText("아직 측정하지 않았습니다");
}

TEST_F(StorageJourney, AHomeThatCannotBeReadFailsAndCanBeMeasuredAgain) {
    launch();
    open(storageScreen);
    moveItem(home.path(), home.root() / "away");

    click("측정 시작");
    waitForText("폴더를 열 수 없습니다.");
    screenshot("storage-failed");

    moveItem(home.root() / "away", home.path());
    click("측정 시작");
    waitForText("마지막 측정");
    screenshot("storage-empty");
}

} // namespace
} // namespace pebblenix::test
