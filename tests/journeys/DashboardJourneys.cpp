#include "desktop/Appearance.h"
#include "journeys/Journey.h"
#include "platform/Format.h"
#include "support/FileGate.h"
#include "support/qt/FakeVolumes.h"

#include <QProcess>
#include <QTest>

namespace pebblenix::test {
namespace {

constexpr auto overlayTitle = "저장공간을 살펴보고 있어요";

/// Where an item and all that it shows are drawn.
QRectF drawnRect(const QQuickItem& item) {
    QRectF rect = item.mapRectToScene(item.boundingRect());
    for (const QQuickItem* child : item.childItems())
        if (child->isVisible())
            rect |= drawnRect(*child);
    return rect;
}

class DashboardJourney : public Journey {
protected:
    ~DashboardJourney() override { quit(); }

    /// The photo card has a button of the same name, which comes second once the volumes are there.
    void measureStorage() {
        waitForText("종류별 사용량: 분석 전");
        click("분석하기");
    }
    void holdWorkIn(const Path& folder) { gate.emplace(FileOperation::open, folder, 0); }
    void waitUntilHeld() {
        waitFor("the work to reach the gate", [this] { return gate->isReached(); });
    }

    std::optional<FileGate> gate;
};

TEST_F(DashboardJourney, OpensOnTheDashboardWithTheRealVolumes) {
    launch();
    EXPECT_EQ(window().title(), "Pebblenix");
    EXPECT_EQ(window().size(), QSize(1120, 820));
    EXPECT_TRUE(isChecked(Control("개요").within("사이드바")));
    EXPECT_TRUE(has("MossGrove, 개요"));

    const auto root = volumeHolding(Path("/"), SystemVolumeProvider().volumes());
    ASSERT_TRUE(root);
    find(QString::fromStdString(root->name + ", 여유 공간 *"));
    waitForText(QString::fromStdString(" / " + formatBytes(root->totalBytes)));
    screenshot("dashboard");
}

TEST_F(DashboardJourney, ShowsVolumeNamesLiterallyAndRecoversFromAFailedReading) {
    const auto volumes = std::make_shared<FakeVolumes>();
    desktop.volumes = volumes;
    launch();
    waitForText("볼륨 정보를 읽을 수 없습니다.");
    EXPECT_FALSE(has("사진 보관함"));
    scrollTo("볼륨 정보를 읽을 수 없습니다.");
    screenshot("dashboard-volume-error");

    volumes->set(
        {volume("<b>x #1 %2", "/", 15), volume("가족 사진을 모아 둔 외장 디스크", "/media/usb", 5, false)});
    open("디스크 분석");
    open("개요");
    scrollTo("<b>x #1 %2, 여유 공간 15GB, 전체 100GB");
    EXPECT_TRUE(shows("<b>x #1 %2"));
    EXPECT_TRUE(shows("여유 공간이 부족해지고 있어요."));
    EXPECT_TRUE(shows("여유 공간이 거의 없습니다."));
    EXPECT_FALSE(shows("외장 디스크를 연결하면"));
    screenshot("dashboard-full-volumes");

    // Now the cards are built with the screen, and each still holds its figures.
    open("디스크 분석");
    open("개요");
    const QQuickItem& external = find("가족 사진을 모아 둔 외장 디스크, 여유 공간 5GB, 전체 100GB");
    const QQuickItem& warning = find("여유 공간이 거의 없습니다. 지금 정리하세요.");
    EXPECT_TRUE(external.mapRectToScene(external.boundingRect())
                    .contains(warning.mapRectToScene(warning.boundingRect())));
}

TEST_F(DashboardJourney, TheSystemDisksWarningStandsBelowItsFigures) {
    const auto volumes = std::make_shared<FakeVolumes>();
    volumes->set({volume("Macintosh HD", "/", 15)});
    desktop.volumes = volumes;
    launch();
    // Now the card is built with the screen, before it has a width.
    open("디스크 분석");
    open("개요");
    const QQuickItem& warning = *find("여유 공간이 부족해지고 있어요. 정리를 권장합니다.").parentItem();
    for (const QSize size : {window().size(), window().minimumSize()}) {
        window().resize(size);
        for (const bool dark : {false, true}) {
            Appearance::shared().setDark(dark);
            scrollTo("Macintosh HD, 여유 공간 15GB, 전체 100GB");
            waitForFrame();
            std::optional<QRectF> above;
            for (const QQuickItem* row : std::initializer_list<const QQuickItem*>{
                     &find("사용 중, 85GB"), &find("여유 공간, 15GB"), &warning}) {
                const QRectF place = row->mapRectToScene(row->boundingRect());
                EXPECT_TRUE(place.adjusted(-1, -1, 1, 1).contains(drawnRect(*row)))
                    << row->property("label").toString().toStdString() << " at " << size.height();
                if (above) {
                    EXPECT_LT(above->bottom(), place.top());
                }
                above = place;
            }
        }
    }
    window().resize(1120, 820);
    screenshot("dashboard-warning");
}

TEST_F(DashboardJourney, MeasuringFillsTheCardAndTheDonutAndCanBeStopped) {
    addSampleFiles(home.places());
    launch();
    holdWorkIn(home / "Documents");
    measureStorage();
    waitForText("종류별 사용량 분석 중…");
    waitUntilHeld();
    screenshot("dashboard-measuring");

    click("폴더별 용량");
    click("중지");
    gate->open();
    open("개요");
    EXPECT_TRUE(has("저장공간 분석 전"));

    measureStorage();
    find("측정된 저장공간 *");
    EXPECT_TRUE(has("동영상, 21MB"));
    EXPECT_TRUE(has("그 외, *"));
    screenshot("dashboard-measured");

    launch();
    find("측정된 저장공간 *");
    find("동영상, 21MB");
}

TEST_F(DashboardJourney, TheAnalysisCanBeHiddenAndStoppedAndThenRunToItsEnd) {
    addSamplePhotos(home.places());
    addSampleApplications(home.places());
    launch();
    holdWorkIn(home.places().pictures);
    click("지금 분석하기");
    waitUntilHeld();
    EXPECT_FALSE(isEnabled("폴더별 용량"));
    screenshot("dashboard-analyzing");

    click("가리기");
    waitForNoText(overlayTitle);
    EXPECT_TRUE(has(Control("분석 중…").within("유사 사진")));
    screenshot("dashboard-analyzing-hidden");
    click("중지");
    gate->open();

    click("지금 분석하기");
    waitForText("지금 정리할 수 있는 공간");
    EXPECT_TRUE(has(Control("120MB").within("큰 동영상")));
    EXPECT_TRUE(shows("전체 25개 · 약 "));
    scrollTo("분석 요약");
    screenshot("dashboard-analyzed");
    scrollTo("시스템 캐시");
    screenshot("dashboard-items");

    click(Control("검토하기").within("큰 동영상"));
    find("MossGrove, 사진 정리");
}

TEST_F(DashboardJourney, WorksFromTheKeyboard) {
    launch();
    for (const Control& control :
         {Control("지금 분석하기"), Control("분석하기"), Control("사진 정리 열기"),
          Control("검토하기").within("큰 동영상"), Control("설정").within("사이드바")}) {
        tabTo(control);
        waitFor(control.name + " to scroll into view", [&] {
            const QQuickItem& item = find(control);
            return window().contentItem()->boundingRect().contains(item.mapRectToScene(item.boundingRect()));
        });
    }

    tabTo(Control("중복 파일").within("빠른 도구"));
    press(Qt::Key_Space);
    tabTo(Control("중복 파일").within("보기"));
    EXPECT_TRUE(isChecked(Control("중복 파일").within("보기")));
    press(Qt::Key_Left);
    EXPECT_TRUE(isChecked(Control("대용량 파일").within("보기")));

    tabTo(Control("개요").within("사이드바"));
    press(Qt::Key_Return);
    find("지금 분석하기");
}

TEST_F(DashboardJourney, EveryRowOfTheSidebarLeadsToItsScreen) {
    launch();
    const Control anyRow = Control("*").within("사이드바");
    ASSERT_TRUE(has(anyRow.at(1)));
    for (int row = 0; has(anyRow.at(row)); ++row) {
        const QString title = find(anyRow.at(row)).property("text").toString();
        click(anyRow.at(row));
        EXPECT_TRUE(has("MossGrove, " + title));
        EXPECT_TRUE(isChecked(anyRow.at(row)));
    }
}

TEST_F(DashboardJourney, ComesToRestWithItsAnimationsOn) {
    struct Wakeups : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            count += event->type() == QEvent::Timer || event->type() == QEvent::UpdateRequest;
            return false;
        }
        int count = 0;
    } wakeups;
    Appearance::shared().setReduceMotion(false);
    launch();
    click("지금 분석하기");
    find("다시 분석");

    QCoreApplication::instance()->installEventFilter(&wakeups);
    waitFor("half a second without a timer or a frame", [&wakeups] {
        wakeups.count = 0;
        QTest::qWait(500);
        return wakeups.count == 0;
    });
}

TEST_F(DashboardJourney, EndsInTheMiddleOfItsWorkAndStartsAgain) {
    addSampleFiles(home.places());
    addSamplePhotos(home.places());
    launch();
    holdWorkIn(home.places().pictures);
    measureStorage();
    click("지금 분석하기");
    waitUntilHeld();

    // The gate opens only when the window is gone.
    QObject::connect(&window(), &QObject::destroyed, [this] { gate->open(); });
    EXPECT_TRUE(window().close());
    launch();
    click("지금 분석하기");
    waitForText("지금 정리할 수 있는 공간");
}

TEST(Program, SaysInOneLineThatItHasNoDisplay) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationDirPath() + "/pebblenix", {});

    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_THAT(program.readAllStandardError().toStdString(),
                testing::MatchesRegex("Pebblenix: [^\n]*DISPLAY[^\n]*\n"));
}

} // namespace
} // namespace pebblenix::test
