#include "CommandLine.h"
#include "app/PebblenixApp.h"
#include "desktop/WebFileAccessProvider.h"
#include "journeys/WindowDriver.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>

#include <fmt/core.h>

namespace pebblenix::bench {
namespace {

using namespace std::chrono_literals;

constexpr auto patience = 5min;
constexpr auto timeBetweenLooks = 100ms;
/// Long enough for a result to come in with its animation.
constexpr auto settlingTime = 1s;
constexpr int glidingFrames = 100;
constexpr qreal pagesPerGlide = 0.25;
constexpr qreal pagesPerLeap = 20;

void runEventLoop(std::chrono::milliseconds duration) {
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Prints the longest time for which the main thread did not return to its events during `work`.
void printLongestStall(std::string_view name, const std::function<void()>& work) {
    qint64 longest = 0;
    QElapsedTimer sinceBeat;
    QTimer heart;
    heart.setTimerType(Qt::PreciseTimer);
    heart.callOnTimeout([&] { longest = std::max(longest, sinceBeat.restart()); });
    heart.start(1ms);
    sinceBeat.start();
    work();
    runEventLoop(settlingTime);
    fmt::print("{}={} ", name, longest);
}

/// A folder panel that is answered at once.
class FixedChoice : public WebFileAccessProvider {
public:
    explicit FixedChoice(Path folder) : folder_(std::move(folder)) {}
    void chooseFolder(FolderChosen chosen) override { chosen(folder_); }

private:
    Path folder_;
};

DesktopServices desktopChoosing(const Path& folder) {
    DesktopServices desktop = DesktopServices::live();
    desktop.access = std::make_shared<FixedChoice>(folder);
    return desktop;
}

/// The whole program over one home, with its animations on. Its folder panel chooses the home.
class Window : public test::WindowDriver {
public:
    explicit Window(const Path& home) : app_(Places::under(home), desktopChoosing(home)) {
        drive(&app_.window());
    }

    void open(const QString& title) {
        click(test::Control(title).within("사이드바"));
        runEventLoop(settlingTime);
    }

    /// Unlike the driver's waits, this leaves the main thread to the program nearly all the time.
    void runUntil(const QString& text) {
        for (const QDeadlineTimer deadline(patience); !shows(text) && !deadline.hasExpired();)
            runEventLoop(timeBetweenLooks);
        waitForText(text);
    }

    /// A while as by a wheel spun fast, then to the end and back as by the scroll bar.
    void scrollThrough() {
        for (int frame = 0; frame < glidingFrames; ++frame)
            scrollLists(pagesPerGlide);
        for (const qreal pages : {pagesPerLeap, -pagesPerLeap})
            while (scrollLists(pages)) {
            }
    }

private:
    PebblenixApp app_;
};

void largeFiles(const Arguments& arguments) {
    Window window(arguments.folder());
    window.open("디스크 분석");
    printLongestStall("scan", [&] {
        window.click("측정 시작");
        window.runUntil("마지막 측정");
    });
    window.open("대용량 · 중복 파일");
    window.runUntil("2,000개");
    printLongestStall("scrolling", [&] { window.scrollThrough(); });
}

/// The first group is the one whose copies are removed.
void duplicates(const Arguments& arguments) {
    Window window(arguments.folder());
    window.open("대용량 · 중복 파일");
    window.click("중복 파일");
    printLongestStall("search", [&] {
        window.click("폴더 선택…");
        window.runUntil("중복 그룹 5000개");
    });
    printLongestStall("scrolling", [&] { window.scrollThrough(); });
    printLongestStall("removal", [&] {
        window.click("추천 외 모두 선택");
        window.click("휴지통으로 이동…");
        window.runUntil("휴지통으로 옮길까요?");
        window.click("휴지통으로 이동");
        window.runUntil("휴지통으로 이동 5,000개");
    });
}

/// A library of screenshots only, so that one flat grid holds them all. The first opening of the screen is
/// left out: building its page costs the same for any library.
void photos(const Arguments& arguments) {
    Window window(arguments.folder());
    window.open("사진 정리");
    window.runUntil("스크린샷 50,000");
    printLongestStall("tab", [&] {
        window.click("스크린샷 50,000");
        window.runUntil("50,000개 · 약");
    });
    printLongestStall("scrolling", [&] { window.scrollThrough(); });
}

constexpr Command commands[] = {
    {"large-files", "HOME", largeFiles}, {"duplicates", "HOME", duplicates}, {"photos", "HOME", photos}};

} // namespace
} // namespace pebblenix::bench

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    return pebblenix::bench::runCommandLine(pebblenix::bench::commands, argc, argv);
}
