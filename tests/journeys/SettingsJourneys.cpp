#include "journeys/Journey.h"
#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "platform/StoredJson.h"
#include "support/Gate.h"
#include "support/PastRuns.h"

namespace pebblenix::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const QString withoutBackup = "백업 없이 바로 정리";

class SettingsJourney : public Journey {
protected:
    void journalOneCleanup() const {
        journalPhotoCleanup(home.places(), currentDate(), {{{"private/secret.jpg"}, CleanupResult::deleted}});
    }
    void launchIntoSettings() {
        launch();
        open("설정");
    }

    const Path support = home.places().supportFolder();
};

TEST_F(SettingsJourney, CleaningWithoutBackupStaysOnAfterARestart) {
    launchIntoSettings();
    EXPECT_FALSE(isChecked(withoutBackup));
    EXPECT_FALSE(isEnabled("휴지통으로 이동…"));
    EXPECT_FALSE(isEnabled("캐시 삭제"));
    screenshot("settings");

    click(withoutBackup);
    EXPECT_TRUE(isChecked(withoutBackup));

    launchIntoSettings();
    EXPECT_TRUE(isChecked(withoutBackup));
}

TEST_F(SettingsJourney, TheJournalGoesToTheTrashOnlyAfterConfirmation) {
    journalOneCleanup();
    const Path folder = home.places().photoJournal();
    const auto journal = filesBelow(folder);
    launchIntoSettings();

    click("휴지통으로 이동…");
    waitForText("작업 기록을 휴지통으로 이동할까요?");
    screenshot("settings-confirm");
    click("취소");
    EXPECT_EQ(filesBelow(folder), journal);

    // A link to itself cannot be listed even by root.
    moveItem(folder, home / "aside");
    home.makeLink(folder.relativeTo(home.path()), folder);
    click("휴지통으로 이동…");
    click("휴지통으로 이동");
    waitForText("처리하지 못했습니다. 다시 시도해 주세요.");
    removeItem(folder);
    moveItem(home / "aside", folder);

    launchIntoSettings();
    click("휴지통으로 이동…");
    click("휴지통으로 이동");
    waitForText("작업 기록을 휴지통으로 옮겼습니다.");
    waitForText("작업 기록 · 0개");
    EXPECT_THAT(filesBelow(folder), IsEmpty());
    EXPECT_EQ(filesBelow(home.places().trashRoot()), journal);
}

TEST_F(SettingsJourney, TheCacheAndTheStoredAnalysisAreCleared) {
    const Path cache = writeFile(support / "similarity-cache.json", R"({"damaged": "entry"})");
    launchIntoSettings();
    const std::vector stored{support / "photo-index.json", support / "storage-index.json",
                             support / "hash-cache.json", support / "PhotoStates/list"};
    for (const Path& file : stored)
        writeFile(file, "{}");

    click("캐시 삭제");
    waitForText("캐시를 삭제했습니다.");
    waitForText("약 2바이트");
    EXPECT_EQ(contentOf(cache), "{}");

    click("지우기");
    waitForText("저장해 둔 분석 결과를 지웠습니다.");
    for (const Path& file : stored)
        EXPECT_FALSE(itemExists(file)) << file.string();
}

TEST_F(SettingsJourney, TheDiagnosticsHoldCountsOnly) {
    journalOneCleanup();
    launchIntoSettings();

    click("내보내기…");
    answerPanel(home / "missing/report.json");
    waitForText("진단 정보를 저장하지 못했습니다.");
    click("내보내기…");
    answerPanel(home / "report.json");
    waitForText("진단 정보를 저장했습니다.");

    screenshot("settings-exported");
    EXPECT_EQ(proposedFileName(), "Pebblenix-diagnostics.json");
    const std::string text = contentOf(home / "report.json");
    EXPECT_THAT(text, Not(AnyOf(HasSubstr("secret"), HasSubstr("/"), HasSubstr("unknown"))));
    EXPECT_EQ(parseJson(text).value()["cleanups"]["assetsDeleted"], 1);
}

TEST_F(SettingsJourney, PhotoWorkLocksWhatItReliesOn) {
    journalOneCleanup();
    writeFile(home.places().pictures / "a.jpg", "photo");
    Gate gate;
    const FileHook slowLibrary(
        [pictures = home.places().pictures, pass = gate.passage()](FileOperation, const Path& path) {
            if (path.liesBelow(pictures))
                pass();
            return 0;
        });
    launch();
    click("지금 분석하기");
    open("설정");

    waitForText("작업 기록 · 1개");
    waitForText("진행 중일 때는 작업 기록을 옮길 수 없습니다.");
    for (const QString& name : {withoutBackup, QString("휴지통으로 이동…"), QString("지우기")})
        EXPECT_FALSE(isEnabled(name)) << name.toStdString();
    scrollTo("내보내기…");
    screenshot("settings-busy");

    gate.open();
    waitFor("the photo work to end", [&] { return isEnabled("지우기"); });
    quit();
}

} // namespace
} // namespace pebblenix::test
