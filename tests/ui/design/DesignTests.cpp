#include "ui/design/DesignScene.h"

#include <QTest>

namespace pebblenix::test {
namespace {

using Design = DesignScene;

TEST_F(Design, ColoursFollowTheAppearanceWhileShown) {
    show("PXCard { width: 100; height: 100 }");
    EXPECT_EQ(window().grabWindow().pixelColor(50, 50).name(), "#ffffff");
    Appearance::shared().setDark(true);
    EXPECT_EQ(window().grabWindow().pixelColor(50, 50).name(), "#1b1e35");
}

TEST_F(Design, TextIsNeverMarkupAndBreaksBetweenKoreanWords) {
    show(R"(PXText { id: plain; text: "x" }
            PXText { id: marked; text: "<b>x</b>" }
            PXText { id: words; text: "가나 다라마바 사아"; width: 5 * font.pixelSize }
            PXText { id: name; text: "two\nlines"; elide: Text.ElideMiddle })");
    EXPECT_TRUE(evaluate("marked.width > 4 * plain.width").toBool());
    EXPECT_EQ(evaluate("Math.round(words.height / plain.height)").toInt(), 3);
    EXPECT_TRUE(evaluate("name.height === plain.height").toBool());
}

TEST_F(Design, ACountShowsAnyNumberAndAnnouncesOnlyItsFinalValue) {
    Appearance::shared().setReduceMotion(false);
    show("PXCountUp { id: count; bytes: 3400000 } PXCountUpText { id: any }");
    EXPECT_TRUE(has("3.4MB"));
    waitUntilTrue("count.text === '3.4MB'");

    const auto textOf = [&](const QString& value) {
        return evaluate("any.value = " + value + "; any.text").toString();
    };
    EXPECT_EQ(textOf("998.5"), "999바이트");
    EXPECT_EQ(textOf("-5"), textOf("0"));
    EXPECT_EQ(textOf("NaN"), textOf("0"));
    EXPECT_EQ(textOf("Infinity"), textOf("9223372036854774784"));
    EXPECT_EQ(textOf("9223372036854775808"), textOf("9223372036854774784"));
}

TEST_F(Design, BarsAndRingsGiveEachShareItsPart) {
    show(
        R"(PXSegmentedBar { width: 104; segments: [{ weight: 3, color: "red" }, { weight: -2, color: "green" },
                                                    { weight: 1, color: "blue" }] }
            PXUsageBar { y: 20; width: 100; fraction: 1.4; tint: "red" }
            PXUsageBar { y: 40; width: 100; fraction: NaN; tint: "red" }
            PXRing { y: 100; slices: [{ weight: 0.25, color: "red" }, { weight: 0.25, color: "blue" }] })");
    const QImage picture = window().grabWindow();
    constexpr auto red = "#ff0000", blue = "#0000ff", track = "#e6e4f2", page = "#ffffff";
    const std::pair<QPoint, const char*> cases[] = {
        {{74, 5}, red},   {{77, 5}, track},  {{80, 5}, blue},    {{95, 24}, red},    {{105, 24}, page},
        {{5, 44}, track}, {{163, 137}, red}, {{163, 263}, blue}, {{37, 137}, track}, {{100, 200}, page},
    };
    for (const auto& [point, colour] : cases)
        EXPECT_EQ(picture.pixelColor(point).name(), colour) << point.x() << ", " << point.y();
}

TEST_F(Design, NothingAnimatesOnceEntrancesHaveEndedAndProgressIsHidden) {
    Appearance::shared().setReduceMotion(false);
    show(R"(PXAppear { id: block; index: 20; PXUsageBar { fraction: 0.5 } PXCountUp { bytes: 5000 } }
            Item { id: work; PXSpinner {} PXProgressBar { indeterminate: true } PXButton { busy: true }
                   ScanOverlayHost { width: 600; height: 500; isRunning: true } })");
    const auto animates = [&] {
        return std::ranges::any_of(window().findChildren<QObject*>(), [](const QObject* object) {
            return object->inherits("QQuickAbstractAnimation") && object->property("running").toBool();
        });
    };
    EXPECT_TRUE(animates());
    evaluate("work.visible = false");
    waitUntilTrue("block.opacity === 1");
    EXPECT_TRUE(waitUntil([&] { return !animates(); }));
}

TEST_F(Design, TogglesShowTheirModelEvenWhenItRefusesAClick) {
    show(R"(property bool allowed; property bool chosen
            function ask(value) { log += "?"; if (allowed) chosen = value }
            Column { PXCheckBox { text: "box"; checked: root.chosen; onClicked: root.ask(!checked) }
                     PXSwitch { text: "switch"; checked: root.chosen; onClicked: root.ask(!checked) } })");
    click("box");
    EXPECT_FALSE(isChecked("box"));
    evaluate("allowed = true");
    tabTo("switch");
    press(Qt::Key_Space);
    EXPECT_TRUE(isChecked("box") && isChecked("switch"));
    EXPECT_EQ(log(), "??");
}

TEST_F(Design, PickersWorkFromTheKeyboard) {
    show(R"(Row { PXSegmentedPicker { options: ["a", "b"]; onActivated: index => root.log += index }
                  PXMenuPicker { label: "menu"; options: ["x", "y", "z"]; currentIndex: 1
                                 onActivated: index => root.log += index }
                  PXDatePicker { label: "day"; date: new Date(2024, 1, 23)
                                 onPicked: day => root.log += Qt.formatDateTime(day, " yyyy-MM-dd") } })");
    tabTo("a");
    for (const Qt::Key key :
         {Qt::Key_Right, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Down,
          Qt::Key_Return, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Down, Qt::Key_Left, Qt::Key_Return})
        press(key);
    EXPECT_EQ(log(), "12 2024-02-29");
}

TEST_F(Design, AControlThatIsHiddenNoLongerAnswersTheKeyboard) {
    show(R"(Column { id: controls
                     PXButton { text: "button"; onClicked: root.log += "b" }
                     PXCheckBox { text: "box"; onClicked: root.log += "c" } })");
    for (const char* name : {"button", "box"}) {
        evaluate("controls.visible = true");
        click(name);
        evaluate("controls.visible = false");
        press(Qt::Key_Space);
        press(Qt::Key_Return);
    }
    EXPECT_EQ(log(), "bc");
}

TEST_F(Design, ADisabledButtonStillExplainsItself) {
    show(R"(PXButton { y: 100; text: "go"; enabled: false; help: "because" })");
    QTest::mouseMove(&window(), {10, 110});
    waitForText("because");
    QTest::mouseMove(&window(), {400, 400});
    waitForNoText("because");
}

// A layout that its parent does not arrange can be resized by an outer layout before it has been polished
// since an item went away; the item may be deleted by then.
TEST_F(Design, ARemovedItemIsNoLongerArrangedOnceItIsDeleted) {
    show(R"(ColumnLayout { anchors.fill: parent
                           Item { id: bar; Layout.fillWidth: true; implicitHeight: 10 }
                           Item { id: holder; Layout.fillWidth: true; Layout.fillHeight: true
                                  ColumnLayout { width: holder.width; height: holder.height
                                                 PXIf { id: shown; when: true; PXText { text: "shown" } }
                                                 PXRepeater { id: rows; model: ["row", "stays"]
                                                              PXText { required property string modelData
                                                                       text: modelData } } } } })");
    for (const auto& [removal, text] :
         {std::pair{"shown.when = false", "shown"}, {"rows.model = ['stays']", "row"}}) {
        evaluate(removal);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        evaluate("bar.implicitHeight += 40");
        waitForFrame();
        EXPECT_FALSE(shows(text)) << removal;
    }
    EXPECT_TRUE(shows("stays"));
}

constexpr auto sheetScene = R"(
    PXButton { id: opener; text: "open"; onClicked: { root.log += "o"; sheet.open() } }
    PXSheet { id: sheet; title: "sheet"; confirmText: "delete"; confirmEnabled: sure.checked
              onConfirmed: { root.log += "y"; close() }
              onCancelled: { root.log += "n"; close() }
              Item { implicitHeight: 900 }
              PXCheckBox { id: sure; text: "sure"; onClicked: checked = !checked } }
    PXConfirmationDialog { id: second; title: "second"; confirmText: "ok" })";

TEST_F(Design, ASheetConfirmsOnlyByADeliberateReturnWhileEnabled) {
    show(sheetScene);
    click("open");
    press(Qt::Key_Return);
    QTest::mouseClick(&window(), Qt::LeftButton, {}, {10, 10});
    press(Qt::Key_Escape);
    EXPECT_EQ(log(), "on");

    press(Qt::Key_Return);
    tabTo("sure");
    press(Qt::Key_Space);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, {}, {}, true);
    QCoreApplication::sendEvent(&window(), &held);
    EXPECT_EQ(log(), "ono");
    press(Qt::Key_Return);
    EXPECT_EQ(log(), "onoy");

    click("open");
    tabTo("취소");
    press(Qt::Key_Return);
    click("open");
    press(Qt::Key_Return);
    EXPECT_EQ(log(), "onoyonoy");
}

TEST_F(Design, EscapeStillCancelsASheetWhoseFocusedControlWent) {
    show(sheetScene);
    for (const char* change : {"sure.enabled = false", "sure.visible = false"}) {
        evaluate("sure.enabled = true; sheet.open()");
        tabTo("sure");
        evaluate(change);
        press(Qt::Key_Escape);
    }
    EXPECT_EQ(log(), "nn");
}

TEST_F(Design, ASheetFitsTheWindowAndDisablesWhatLiesBehindUntilTheLastOneCloses) {
    show(sheetScene);
    click("open");
    waitForFrame();
    EXPECT_LT(find("delete").mapToScene({0, find("delete").height()}).y(), window().height());
    EXPECT_GT(find("sheet").mapToScene({0, 0}).y(), 0);
    EXPECT_FALSE(isEnabled("open"));
    evaluate("second.open(); sheet.close()");
    EXPECT_FALSE(isEnabled("open"));
    click("ok");
    EXPECT_TRUE(isEnabled("open"));
}

TEST_F(Design, TheScanCardCoversOnlyItsScreenAndComesBackForTheNextRun) {
    show(R"(PXButton { text: "sidebar" }
            ScanOverlayHost { id: host; x: 200; width: 660; height: 560; isRunning: true; title: "scanning"
                              onCancel: root.log += "stop"
                              PXButton { text: "screen" } })");
    EXPECT_TRUE(isEnabled("sidebar"));
    EXPECT_FALSE(isEnabled("screen"));
    click("가리기");
    waitForNoText("scanning");
    EXPECT_TRUE(isEnabled("screen"));

    tabTo("screen");
    evaluate("host.isRunning = false; host.isRunning = true");
    EXPECT_TRUE(find("가리기").hasActiveFocus());
    click("중지");
    EXPECT_EQ(log(), "stop");
    EXPECT_TRUE(shows("scanning"));
    evaluate("host.isRunning = false");
    EXPECT_TRUE(find("screen").hasActiveFocus());
}

constexpr auto listScene = R"(
    PXListPage { id: page; anchors.fill: parent; maxWidth: 500; model: 10000
                 delegate: Row { id: row; required property int index; height: 40
                                 PXCheckBox { Accessible.name: "box " + row.index }
                                 PXButton { text: "show " + row.index } }
                 footer: PXText { text: "foot" }
                 PXButton { id: top; text: "top" }
                 Item { id: notice; implicitHeight: 50 } })";

TEST_F(Design, ALongListIsWalkedInOrderByTheKeyboardWithoutMakingAllItsRows) {
    show(listScene);
    const auto showsFocusOn = [&](const char* name) {
        const qreal y = find(name).mapToScene({0, 0}).y();
        return find(name).hasActiveFocus() && y >= 0 && y + find(name).height() <= window().height();
    };
    tabTo("show 0");
    for (int step = 0; step < 60; ++step)
        press(Qt::Key_Down);
    EXPECT_TRUE(showsFocusOn("show 60"));
    EXPECT_FALSE(has("show 1") || has("show 200"));
    for (int step = 0; step < 122; ++step)
        press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(showsFocusOn("top"));

    press(Qt::Key_End);
    EXPECT_GT(find("foot").mapToScene({0, 0}).y(), find("show 9999").mapToScene({0, 0}).y());
    EXPECT_LT(find("foot").mapToScene({0, 0}).y(), window().height());
}

TEST_F(Design, AListsHeadStaysAtTheTopAsItChangesAndTheWheelScrollsBesideTheColumn) {
    Appearance::shared().setReduceMotion(false);
    show(listScene);
    const auto headTop = [&] { return qRound(find("top").mapToScene({0, 0}).y()); };
    for (const char* change : {"notice.implicitHeight = 900", "notice.implicitHeight = 10", "page.model = 0",
                               "notice.implicitHeight = 60", "page.model = 500"}) {
        evaluate(change);
        waitForFrame();
        EXPECT_EQ(headTop(), 24) << change;
    }
    for (int notch = 0; notch < 2; ++notch) {
        QWheelEvent wheel({10, 300}, {10, 300}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window(), &wheel);
    }
    EXPECT_TRUE(waitUntil([&] { return headTop() == 24 - 2 * 96; })) << headTop();
}

} // namespace
} // namespace pebblenix::test
