#include "journeys/Journey.h"
#include "platform/FullDiskAccess.h"
#include "support/Bundles.h"
#include "support/FileGate.h"
#include "ui/support/QtText.h"

namespace pebblenix::test {
namespace {

constexpr auto cacheSheet = "선택한 캐시를 휴지통으로 옮길까요?";
constexpr auto skipTrash = "휴지통을 거치지 않고 바로 삭제";
constexpr auto acknowledge = "삭제하면 복구할 수 없음을 이해했습니다";

class MaintenanceJourney : public Journey {
protected:
    using Files = std::map<std::string, std::string>;

    MaintenanceJourney() { addSampleApplications(home.places()); }
    ~MaintenanceJourney() override { quit(); }

    void openApp(const QString& name) {
        open("앱 관리 · 삭제");
        click(Control(name).within("앱 목록"));
    }

    void openCaches() {
        open("스마트 정리");
        click(Control("캐시 정리").within("정리 방식"));
    }

    void tick(const QString& row) {
        scrollTo(Control("선택").within(row));
        click(Control("선택").within(row));
    }

    QString leftover(std::string_view relative) const { return displayPath(home / "Library" / relative); }
    double topOf(const QString& app) { return find(Control(app).within("앱 목록")).mapToScene({}).y(); }

    /// All that the home holds, without the Trash and the program's own files.
    Files userFiles() const { return without(filesBelow(home.path()), {".local/", ".config/"}); }

    static Files without(Files files, std::initializer_list<std::string_view> beginnings) {
        for (const std::string_view beginning : beginnings)
            std::erase_if(files, [&](const auto& file) { return file.first.starts_with(beginning); });
        return files;
    }

    std::optional<FileGate> gate;
};

TEST_F(MaintenanceJourney, ListsSearchesAndSortsApplications) {
    launch();
    open("앱 관리 · 삭제");
    waitForText("앱 6개");
    waitForFrame();
    screenshot("apps");
    EXPECT_LT(topOf("Lumen Studio"), topOf("Harbor Mail"));
    click("이름순");
    waitForFrame();
    EXPECT_LT(topOf("달빛 메모"), topOf("Harbor Mail"));
    EXPECT_LT(topOf("Harbor Mail"), topOf("Lumen Studio"));

    click("Tiny Timer");
    waitForText("표준 앱 폴더 밖에 있어");
    EXPECT_FALSE(isEnabled("제거…"));
    screenshot("apps-blocked");

    click("앱 검색…");
    type(" DALBIT ");
    waitForNoText("Harbor Mail");
    click("달빛 메모");
    waitForText("버전 2.7");
}

TEST_F(MaintenanceJourney, UninstallsWithTheTickedLeftoversAndUndoes) {
    const Files before = userFiles();
    launch();
    openApp("Lumen Studio");
    for (const auto& [path, tier] : {std::pair{"Caches/test.lumen.studio", "확실"},
                                     {"Logs/Lumen Studio", "검토 필요"},
                                     {"Application Support/test.lumen.studio.sync", "보호"}})
        find(Control(tier).within(leftover(path)));
    screenshot("apps-detail");

    click("제거…");
    EXPECT_FALSE(isEnabled(Control("선택").within(leftover("Application Support/test.lumen.studio.sync"))));
    screenshot("apps-sheet");
    click(Control("선택 해제").within(leftover("Preferences/test.lumen.studio.plist")));
    click(Control("선택").within(leftover("Logs/Lumen Studio")));
    click("휴지통으로 이동");
    waitForText("Lumen Studio을(를) 휴지통으로 옮겼습니다");
    waitForText("앱 5개");
    screenshot("apps-removed");
    EXPECT_TRUE(
        userFiles() ==
        without(before, {"Applications/Lumen Studio.app/", "Library/Application Support/test.lumen.studio/",
                         "Library/Caches/test.lumen.studio/", "Library/Containers/test.lumen.studio/",
                         "Library/Saved Application State/test.lumen.studio.savedState/",
                         "Library/HTTPStorages/test.lumen.studio/", "Library/WebKit/test.lumen.studio/",
                         "Library/Application Scripts/test.lumen.studio/", "Library/Logs/Lumen Studio/"}));

    click("되돌리기");
    waitForText("9개를 원래 위치로 되돌렸습니다.");
    waitForText("앱 6개");
    EXPECT_TRUE(userFiles() == before);
}

TEST_F(MaintenanceJourney, ABundleChangedWhileTheSheetIsOpenMovesNothing) {
    launch();
    openApp("달빛 메모");
    click("제거…");
    click(skipTrash);
    click(acknowledge);
    screenshot("apps-sheet-permanent");
    const Path bundle =
        makeBundle(home / "Applications/달빛 메모.app", {.identifier = "test.dalbit.memo", .version = "3.0"});
    const Files before = userFiles();
    click("바로 삭제");
    waitForText("앱 본체를 옮기지 못했습니다");
    screenshot("apps-not-moved");
    EXPECT_TRUE(userFiles() == before);
    click("Finder에서 보기");
    EXPECT_THAT(fileManager->revealed, testing::ElementsAre(bundle));
}

TEST_F(MaintenanceJourney, ARunningApplicationIsRefusedAndItsCacheSkipped) {
    const std::string identifier = "test.journey.p" + std::to_string(::getpid());
    const Path bundle =
        makeBundle(home / "Applications/Busy.app",
                   {.identifier = identifier, .name = "Busy", .program = BundleRecipe::Program::script});
    home.write(".cache/" + identifier + "/cache", noise(2'000'000, 1));
    const Files before = userFiles();
    launch();
    openApp("Busy");
    click("제거…");
    const RunningBundle running(bundle);
    click("휴지통으로 이동");
    waitForText("앱이 실행 중입니다. 먼저 앱을 종료하세요.");
    EXPECT_FALSE(isEnabled("제거…"));
    screenshot("apps-running");

    openCaches();
    tick(displayText(identifier));
    tick("npm 캐시");
    scrollTo("thumbnails");
    click("휴지통으로 이동…");
    waitForText("실행 중인 앱의 캐시는 건너뜁니다: " + displayText(identifier));
    EXPECT_FALSE(isEnabled(Control("휴지통으로 이동").within(cacheSheet)));
    click("검토가 필요한 항목이 포함되어 있음을 확인했습니다");
    screenshot("caches-sheet");
    click("휴지통으로 이동");
    waitForText(displayText(identifier) + ": 건너뜀 — ");
    waitForText("선택 1개");
    waitForFrame();
    EXPECT_GT(find("되돌리기").mapToScene({}).y(), find("다시 분석").mapToScene({}).y());
    screenshot("caches-skipped");
    EXPECT_TRUE(userFiles() == without(before, {".npm/"}));
}

TEST_F(MaintenanceJourney, CleansCachesToTheTrashAndAtOnce) {
    const Files before = userFiles();
    const Files cleaned = without(
        before, {".npm/", ".cache/pip/", ".cache/yarn/", ".cache/uv/", ".cache/Homebrew/", ".cache/pnpm/"});
    launch();
    openCaches();
    click("안전 항목 모두 선택");
    screenshot("caches");
    click("휴지통으로 이동…");
    click("휴지통으로 이동");
    waitForText("휴지통으로 이동 6개");
    waitForText("선택 0개");
    screenshot("caches-trashed");
    EXPECT_TRUE(userFiles() == cleaned);
    click("되돌리기");
    waitForText("6개를 원래 위치로 되돌렸습니다.");
    EXPECT_TRUE(userFiles() == before);

    click("안전 항목 모두 선택");
    click("휴지통으로 이동…");
    click(skipTrash);
    click(acknowledge);
    click("취소");
    click("휴지통으로 이동…");
    EXPECT_FALSE(isEnabled("바로 삭제"));
    click(acknowledge);
    screenshot("caches-sheet-permanent");
    click("바로 삭제");
    waitForText("영구 삭제 6개");
    screenshot("caches-deleted");
    EXPECT_FALSE(has("되돌리기"));
    EXPECT_TRUE(userFiles() == cleaned);
    EXPECT_TRUE(filesBelow(home.places().trashRoot()).empty());
}

TEST_F(MaintenanceJourney, RemovesTheLeftoversOfDeletedApplications) {
    const Files before = userFiles();
    launch();
    open("앱 관리 · 삭제");
    click("삭제된 앱의 찌꺼기 (4)");
    EXPECT_FALSE(isEnabled("휴지통으로 이동…"));
    click("환경설정·캐시만 모두 선택 (1)");
    click(Control("펼치기").within("test.lumen.viewer"));
    screenshot("leftovers");
    click("휴지통으로 이동…");
    EXPECT_FALSE(isEnabled("휴지통으로 이동"));
    click("다른 앱의 데이터가 아님을 확인했습니다");
    click(skipTrash);
    click(acknowledge);
    screenshot("leftovers-sheet");
    click("취소");

    click("확실한 항목 모두 선택");
    click("휴지통으로 이동…");
    waitForText("2개 앱 · 6개 위치");
    EXPECT_FALSE(has("전체 디스크 접근 권한 열기"));
    EXPECT_FALSE(isEnabled("바로 삭제"));
    click(skipTrash);
    click("휴지통으로 이동");
    waitForText("찌꺼기를 휴지통으로 옮겼습니다");
    find("삭제된 앱의 찌꺼기 (2)");
    screenshot("leftovers-removed");
    Files kept = before;
    std::erase_if(kept, [](const auto& file) {
        return file.first.find("Sketchpad") != std::string::npos ||
               file.first.find("Reader") != std::string::npos;
    });
    EXPECT_TRUE(userFiles() == kept);

    click("되돌리기");
    find("삭제된 앱의 찌꺼기 (4)");
    EXPECT_TRUE(userFiles() == before);
}

TEST_F(MaintenanceJourney, WithoutFullDiskAccessTheLeftoversSheetShowsWhatItLeavesOut) {
    const FileHook noAccess(
        [](FileOperation, const Path& path) { return path == fullDiskAccessProbe() ? EPERM : 0; });
    launch();
    open("앱 관리 · 삭제");
    click("삭제된 앱의 찌꺼기 (4)");
    click("확실한 항목 모두 선택");
    click("휴지통으로 이동…");

    waitForText("2개 앱 · 5개 위치");
    EXPECT_TRUE(shows("컨테이너 1개는 옮기지 않습니다."));
    screenshot("leftovers-sheet-without-access");
    click("전체 디스크 접근 권한 열기");
    EXPECT_THAT(fileManager->revealed,
                testing::ElementsAre(home / "Library/Containers/test.oldtown.Sketchpad"));
    click("취소");
}

TEST_F(MaintenanceJourney, ScansGoOnToTheirEndWhenTheirScreenIsLeft) {
    launch();
    gate.emplace(FileOperation::open, home / "Applications", 0);
    open("앱 관리 · 삭제");
    waitForText("앱 목록을 불러오는 중입니다");
    screenshot("apps-loading");
    click("삭제된 앱의 찌꺼기");
    waitForText("삭제된 앱의 흔적을 찾는 중…");
    screenshot("leftovers-loading");
    openCaches();
    waitForText("캐시 크기를 계산하는 중…");
    screenshot("caches-loading");
    open("개요");
    gate->open();

    open("앱 관리 · 삭제");
    waitForText("앱 6개");
    find("삭제된 앱의 찌꺼기 (4)");
    openCaches();
    click("안전 항목 모두 선택");
    waitForText("선택 6개 · 약 3.1MB");
}

TEST_F(MaintenanceJourney, TheDashboardCountsCachesAndLeftoversThatAreNotProtected) {
    launch();
    click("지금 분석하기");
    waitForText("11개 항목 · 검토 필요 항목 5개 포함");
    waitForText("4개 항목 · 검토 필요 2개 포함");
}

} // namespace
} // namespace pebblenix::test
