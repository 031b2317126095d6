#include "journeys/Journey.h"
#include "platform/FileSystem.h"
#include "support/FileGate.h"
#include "support/PastRuns.h"
#include "ui/support/QtText.h"

namespace pebblenix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class SmartCleanJourney : public Journey {
protected:
    ~SmartCleanJourney() override { quit(); }

    void start() {
        launch();
        open("스마트 정리");
    }

    void leaveAndReturn() {
        open("설정");
        open("스마트 정리");
    }

    void addFolder(const Path& folder) {
        click("폴더 추가…");
        answerPanel(folder);
    }

    void clickInRow(const char* control, const QString& row) {
        scrollTo(Control(control).within(row));
        click(Control(control).within(row));
    }

    std::vector<std::string> trashedNames() const { return listDirectory(home.places().trashRoot()); }

    std::optional<FileGate> gate;
    std::optional<FileHook> hook;
};

TEST_F(SmartCleanJourney, FoldersAreJudgedRegisteredAndFoundAfterARestart) {
    start();
    waitForText("폴더를 추가하지 않으면 캐시만 검사합니다.");
    screenshot("smart-idle");
    addFolder(home.makeFolder("Documents"));
    addFolder(home.makeFolder("Downloads"));
    const std::pair<Path, const char*> refusals[] = {
        {home.write("file"), "폴더를 선택해 주세요."},
        {home.makeFolder(".local/share/Trash/files"), "시스템 폴더와 ~/Library는"},
        {home.makeFolder("Documents/inner"), "이미 추가된 폴더이거나"},
        {home.path(), "너무 넓은 범위입니다."}};
    for (const auto& [folder, notice] : refusals) {
        addFolder(folder);
        waitForText(notice);
    }
    screenshot("smart-folders");
    click(Control("폴더 제거").within(displayPath(home / "Downloads")));

    start();
    find(displayPath(home / "Documents"));
    EXPECT_FALSE(has(Control("폴더 제거").at(1)));
    click("검사 시작");
    click("캐시/로그");
    click("중복 파일");
    waitForText("중복 파일을 찾지 못했습니다.");
    EXPECT_FALSE(isEnabled("정리 시작"));
    screenshot("smart-nothing");
    click("처음으로");
    find("폴더 추가…");
}

TEST_F(SmartCleanJourney, ACancelledCountdownTouchesNothingAndARunKeepsOneCopyAndIsUndone) {
    addSampleApplications(home.places());
    addSampleDuplicates(home.places());
    const auto documents = filesBelow(home / "Documents");
    const auto gradle = filesBelow(home / ".gradle");
    start();
    addFolder(home / "Documents");
    click("검사 시작");
    leaveAndReturn();
    waitForText("10개 선택됨");
    screenshot("smart-review");

    click("정리 시작");
    waitForText("초 뒤에 삭제를 시작합니다.");
    press(Qt::Key_Escape);
    waitForText("취소했습니다. 아무것도 삭제하지 않았습니다.");
    EXPECT_TRUE(filesBelow(home / "Documents") == documents);
    EXPECT_TRUE(itemExists(home / ".npm/_cacache"));
    EXPECT_FALSE(itemExists(home.places().fileCleanupJournal()));

    click("캐시/로그");
    clickInRow("선택", "Gradle*");
    screenshot("smart-caches");
    click("캐시/로그");
    click("중복 파일");
    clickInRow("선택", displayPath(home / "Documents") + "*");
    waitForText("그룹마다 최소 한 개는 남겨야 합니다.");
    for (const bool isOn : {true, false}) {
        click("휴지통 없이 즉시 삭제*");
        EXPECT_EQ(shows("켜면 중복 파일도 복구할 수 없습니다."), isOn);
        screenshot(isOn ? "smart-permanent" : "smart-duplicates");
    }

    gate.emplace(FileOperation::move, home.places().trashRoot(), 2);
    click("정리 시작");
    waitForText("초 뒤에 삭제를 시작합니다.");
    leaveAndReturn();
    screenshot("smart-countdown");
    waitForText("정리하는 중…");
    EXPECT_FALSE(isEnabled("정리 시작"));
    screenshot("smart-running");
    gate->open();
    waitForText("즉시 삭제 6개");
    EXPECT_TRUE(shows("휴지통으로 이동 5개"));
    for (const char* safe :
         {".npm/_cacache", ".cache/pip", ".cache/yarn", ".cache/uv", ".cache/Homebrew", ".cache/pnpm"})
        EXPECT_FALSE(itemExists(home / safe)) << safe;
    std::multiset<std::string> kept;
    for (const auto& [name, content] : filesBelow(home / "Documents"))
        kept.insert(content);
    for (const auto& [name, content] : documents)
        EXPECT_EQ(kept.count(content), 1U) << name;
    EXPECT_EQ(trashedNames().size(), 5U);
    leaveAndReturn();
    waitForText("휴지통에 Pebblenix가 옮긴 파일 5개");
    screenshot("smart-done");

    click("휴지통 항목 되돌리기");
    waitForText("5개를 원래 위치로 되돌렸습니다.");
    EXPECT_FALSE(has("휴지통 항목 되돌리기"));
    EXPECT_TRUE(filesBelow(home / "Documents") == documents);
    EXPECT_TRUE(filesBelow(home / ".gradle") == gradle);
    waitForNoText("휴지통 전체 비우기…");
}

TEST_F(SmartCleanJourney, AScanCanBeStoppedAndNothingGoesWithoutAJournal) {
    addSampleDuplicates(home.places());
    const auto documents = filesBelow(home / "Documents");
    writeFile(home.places().fileCleanupJournal(), "no folder");
    gate.emplace(FileOperation::read, home / "Documents", 0);
    start();
    addFolder(home / "Documents");
    click("검사 시작");
    leaveAndReturn();
    screenshot("smart-scanning");
    click("중지");
    gate->open();
    waitForText("검사를 중지했습니다.");

    click("검사 시작");
    click("정리 시작");
    waitForText("작업 기록을 저장할 수 없어 아무것도 지우지 않았습니다.");
    leaveAndReturn();
    screenshot("smart-failed");
    EXPECT_TRUE(filesBelow(home / "Documents") == documents);
    click("처음으로");
    find("검사 시작");
}

TEST_F(SmartCleanJourney, CopiesThatCannotBeTrashedAreListedAndStay) {
    addSampleDuplicates(home.places());
    const auto documents = filesBelow(home / "Documents");
    home.write(".local/share/Trash", "no folder");
    start();
    addFolder(home / "Documents");
    click("검사 시작");
    waitForText("4개 선택됨");
    gate.emplace(FileOperation::read, home / "Documents", 0);
    click("정리 시작");
    waitForText("지울 항목을 다시 확인하는 중…");
    screenshot("smart-preparing");
    gate->open();
    waitForText("건너뜀/실패 4개");
    EXPECT_FALSE(shows("정리 완료"));
    screenshot("smart-problems");
    EXPECT_FALSE(has("휴지통 항목 되돌리기"));
    EXPECT_TRUE(filesBelow(home / "Documents") == documents);
    click("다시 검사");
    waitForText("4개 선택됨");
}

using TrashBarJourney = SmartCleanJourney;

TEST_F(TrashBarJourney, EmptyingWhatPebblenixMovedLeavesWhatAnotherProgramTrashed) {
    Trash(home.places()).put(home.write("theirs", "another program's"));
    gate.emplace(FileOperation::remove, home.places().trashRoot(), 1);
    start();
    waitForText("휴지통에 항목 1개");
    trashAsOneRun(home.places(), {home.write("a"), home.write("b")}, CleanupSource::largeFiles);
    click("Pebblenix가 옮긴 2개 비우기…");
    screenshot("trash-confirm-moved");
    click("취소");
    click("휴지통 전체 비우기…");
    press(Qt::Key_Escape);
    EXPECT_EQ(trashedNames().size(), 3U);

    click("Pebblenix가 옮긴 2개 비우기…");
    click("2개 영구 삭제*");
    waitForText("휴지통을 비우는 중…");
    EXPECT_FALSE(isEnabled("휴지통 전체 비우기…"));
    screenshot("trash-busy");
    gate->open();
    waitForText("휴지통에서 2개를 비웠습니다.");
    EXPECT_THAT(filesBelow(home.places().trashRoot()), ElementsAre(Pair("theirs", "another program's")));

    click("휴지통 전체 비우기…");
    screenshot("trash-confirm-all");
    click("1개 모두 영구 삭제");
    waitForText("휴지통을 모두 비웠습니다. 약 ");
    EXPECT_THAT(trashedNames(), IsEmpty());
    screenshot("trash-emptied");
    click("닫기");
    waitForNoText("휴지통 전체 비우기…");
}

TEST_F(TrashBarJourney, SaysSoWhenSomethingRemainsOrTheTrashCannotBeRead) {
    trashAsOneRun(home.places(), {home.write("a"), home.write("stuck")}, CleanupSource::largeFiles);
    hook.emplace([](FileOperation operation, const Path& path) {
        return operation == FileOperation::remove && path.name() == "stuck" ? EACCES : 0;
    });
    start();
    click("휴지통 전체 비우기…");
    click("2개 모두 영구 삭제");
    waitForText("휴지통을 비우지 못했습니다.");
    EXPECT_THAT(trashedNames(), ElementsAre("stuck"));
    screenshot("trash-failed");
    click("닫기");
    waitForText("휴지통에 Pebblenix가 옮긴 파일 1개");

    moveItem(home.places().trashRoot(), home / "former Trash");
    home.makeLink(".local/share/Trash/files", home.places().trashRoot());
    waitForText("휴지통 상태를 읽을 수 없습니다");
    screenshot("trash-unreadable");
    click("전체 디스크 접근 권한 열기");
    EXPECT_THAT(fileManager->revealed, ElementsAre(home.places().trashRoot()));
}

} // namespace
} // namespace pebblenix::test
