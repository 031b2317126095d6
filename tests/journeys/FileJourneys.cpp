#include "journeys/Journey.h"
#include "platform/File.h"
#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "platform/Trash.h"
#include "support/FileGate.h"

namespace pebblenix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

const char* const journalFailure = "작업 기록을 저장할 수 없어 아무것도 휴지통으로 옮기지 않았습니다.";

class FileJourney : public Journey {
protected:
    void openTab(const char* tab) {
        open("대용량 · 중복 파일");
        click(tab);
    }

    void measure() {
        openTab("대용량 파일");
        click("분석 시작");
        waitForText("측정 범위");
    }

    void measureTwoFiles() {
        home.write("first.bin", noise(1'900'000, 1));
        home.write("second.bin", noise(1'800'000, 2));
        launch();
        measure();
    }

    void searchDocuments() {
        addSampleDuplicates(home.places());
        launch();
        openTab("중복 파일");
        screenshot("duplicates-idle");
        click("폴더 선택…");
        answerPanel(home / "Documents");
        waitForText("중복 그룹 3개");
    }

    void confirmTrashing() {
        click("휴지통으로 이동…");
        click("휴지통으로 이동");
    }

    std::map<std::string, std::string> trashContent() const { return filesBelow(home.places().trashRoot()); }
};

TEST_F(FileJourney, ALargeFileIsFilteredTrashedAndBroughtBackAfterARestart) {
    addSampleLargeFiles(home.places());
    const Path archive = home / "Downloads/옛 노트북 백업.zip";
    const FileID archiveID = fileStatus(archive).id;
    launch();
    openTab("대용량 파일");
    screenshot("large-files-idle");
    measure();
    waitFor("the saved index",
            [&] { return itemExists(home.places().supportFolder() / "storage-index.json"); });

    launch();
    openTab("대용량 파일");
    EXPECT_FALSE(isEnabled("보관 메일.mbox, 보호 위치라 옮길 수 없음"));
    screenshot("large-files");
    click("제주 여행 원본.mov Finder에서 보기");
    EXPECT_THAT(fileManager->revealed, ElementsAre(home / "Movies/제주 여행 원본.mov"));

    click("크기*");
    click("100MB 이상");
    waitForText("5개 · 측정 범위");
    click("수정일*");
    click("2년 넘게 수정 안 함");
    waitForText("2개 · 측정 범위");
    click("형식*");
    click("압축 파일");
    click("보이는 항목 모두 선택");
    click("휴지통으로 이동…");
    waitForText("1개 파일 · 약 125MB (추정)");
    screenshot("large-files-sheet");
    press(Qt::Key_Return);
    waitForText("휴지통으로 이동 1개");
    EXPECT_TRUE(shows("조건에 맞는 파일이 없습니다"));
    EXPECT_THAT(listDirectory(home.places().trashRoot()), ElementsAre(archive.name()));
    screenshot("large-files-done");

    click("되돌리기");
    waitForText("1개를 원래 위치로 되돌렸습니다.");
    find("옛 노트북 백업.zip");
    EXPECT_EQ(fileStatus(archive).id, archiveID);
}

TEST_F(FileJourney, ALargeFileThatChangedStaysAndNothingMovesWithoutAJournal) {
    home.write("early.bin", noise(1'900'000, 1));
    home.write("late.bin", noise(1'800'000, 2));
    launch();
    measure();
    click("보이는 항목 모두 선택");

    home.write("early.bin", "edited");
    click("휴지통으로 이동…");
    waitForText("스캔 이후 바뀌었거나 없어진 파일 1개는 제외했습니다.");
    writeFile(home.places().fileCleanupJournal(), "a file in the folder's place");
    click("휴지통으로 이동");
    waitForText(journalFailure);

    removeItem(home.places().fileCleanupJournal());
    click("휴지통으로 이동…");
    find("휴지통으로 이동");
    home.write("late.bin", "edited");
    click("휴지통으로 이동");
    waitForText("휴지통으로 이동 0개 · 약 0바이트 (추정) · 건너뜀 1개");
    screenshot("large-files-nothing-removed");
    EXPECT_FALSE(has("되돌리기"));
    EXPECT_THAT(trashContent(), IsEmpty());
}

TEST_F(FileJourney, ARunWhoseLastSaveFailedSaysWhatTheHistoryMisses) {
    measureTwoFiles();
    click("보이는 항목 모두 선택");
    click("휴지통으로 이동…");
    // The empty journal and the first record are saved; the last save finds the disk full.
    std::atomic<int> saves = 0;
    const FileHook fullDisk([&](FileOperation operation, const Path& path) {
        return operation == FileOperation::write && path.liesIn(home.places().fileCleanupJournal()) &&
                       ++saves == 3
                   ? ENOSPC
                   : 0;
    });
    click("휴지통으로 이동");
    waitForText(
        "작업 기록을 끝까지 저장하지 못해 1개는 정리 기록에 남지 않았습니다. 이 항목은 휴지통에 그대로 "
        "있지만 정리 기록에서 되돌릴 수는 없습니다.");
    find("휴지통으로 이동 2개 · 약 3.7MB (추정)");
    screenshot("large-files-record-incomplete");
    EXPECT_EQ(listDirectory(home.places().trashRoot()).size(), 2U);
}

TEST_F(FileJourney, WhatLiesInATrashIsNotOffered) {
    home.write("kept.bin", noise(1'900'000, 1));
    for (const Path& trashed : {home.places().trashRoot() / "trashed.bin",
                                home.places().pictures / recentlyDeletedFolderName / "deleted.mov",
                                home / "Volumes/USB/.Trash-1000/files/usb.bin"})
        writeFile(trashed, noise(1'800'000, 2));
    launch();
    measure();

    find("kept.bin");
    EXPECT_TRUE(shows("1개 · 측정 범위"));
    for (const char* name : {"trashed.bin", "deleted.mov", "usb.bin"})
        EXPECT_FALSE(has(name)) << name;
}

TEST_F(FileJourney, TheRowsKeepTheHeightOfALowWindow) {
    addSampleLargeFiles(home.places());
    writeFile(home.places().trashRoot() / "trashed.bin", "trashed");
    launch();
    measure();
    waitForText("휴지통에 항목 1개");
    const auto isInView = [this](const char* name) {
        const QQuickItem& list = find("대용량 파일 목록");
        const QQuickItem& row = find(name);
        return list.mapRectToScene(list.boundingRect()).contains(row.mapRectToScene(row.boundingRect()));
    };

    window().resize(window().minimumSize());
    waitForFrame();
    EXPECT_TRUE(isInView("설치 디스크.iso"));
    window().resize(1120, 820);
    waitForFrame();
    EXPECT_TRUE(isInView("온라인 강의 3주차.mp4"));
    screenshot("large-files-beside-trash");

    // What the legend and the help say comes after the rows.
    scrollTo("가장 큰 파일 2,000개 안에서 찾고*");
    screenshot("large-files-help");
}

TEST_F(FileJourney, TheTickedFilesAreReadAgainAwayFromTheWindow) {
    home.write("slow/held.bin", noise(1'900'000, 1));
    home.write("other.bin", noise(1'800'000, 2));
    launch();
    measure();
    click("held.bin");
    std::optional<FileGate> gate(std::in_place, FileOperation::status, home / "slow", 0);
    click("휴지통으로 이동…");
    waitFor("the status read", [&] { return gate->isReached(); });

    // While a volume keeps the answer, the window answers, and nothing can change what is being read.
    click("other.bin Finder에서 보기");
    EXPECT_THAT(fileManager->revealed, ElementsAre(home / "other.bin"));
    EXPECT_FALSE(isEnabled("held.bin"));
    EXPECT_FALSE(isEnabled("휴지통으로 이동…"));
    screenshot("large-files-preparing");
    gate->open();
    waitForText("1개 파일 · 약 1.9MB (추정)");
    click("취소");

    // A measurement that starts meanwhile drops what was read for the list before it.
    gate.emplace(FileOperation::status, home / "slow", 0);
    click("휴지통으로 이동…");
    waitFor("the status read", [&] { return gate->isReached(); });
    open("디스크 분석");
    click("다시 *");
    gate->open();
    openTab("대용량 파일");
    waitForText("2개 · 측정 범위");
    EXPECT_FALSE(isChecked("held.bin"));
    waitForFrame();
    EXPECT_FALSE(shows("1개 파일 · 약"));
}

TEST_F(FileJourney, TheKeyboardReturnsFromASheetToItsOpenerOrGoesOnToTheUndo) {
    measureTwoFiles();
    // The sheet opens once the removal is prepared in the background; keys before that go to the window.
    const Control sheet = "선택한 파일을 휴지통으로 옮길까요?";
    click("first.bin");
    click("휴지통으로 이동…");
    waitForFocus(sheet);
    press(Qt::Key_Escape);
    waitForFocus("휴지통으로 이동…");

    click("휴지통으로 이동…");
    waitForFocus(sheet);
    press(Qt::Key_Return);
    waitForText("휴지통으로 이동 1개");
    waitForFocus("되돌리기");
    press(Qt::Key_Return);
    waitForText("1개를 원래 위치로 되돌렸습니다.");

    click("first.bin");
    click("휴지통으로 이동…");
    click("휴지통을 거치지 않고 바로 삭제");
    EXPECT_FALSE(isAccessiblyEnabled("바로 삭제"));
    click("삭제하면 복구할 수 없음을 이해했습니다");
    EXPECT_TRUE(isAccessiblyEnabled("바로 삭제"));
}

TEST_F(FileJourney, TheKeyboardFindsTheUndoOfDuplicatesThatWereRemoved) {
    searchDocuments();
    click("추천 외 모두 선택");
    click("휴지통으로 이동…");
    find("휴지통으로 이동");
    press(Qt::Key_Escape);
    waitForFocus("휴지통으로 이동…");

    click("휴지통으로 이동…");
    find("휴지통으로 이동");
    press(Qt::Key_Return);
    waitForFocus("되돌리기");
    EXPECT_THAT(trashContent(), testing::Not(IsEmpty()));
}

TEST_F(FileJourney, AMeasurementStartedElsewhereClearsTicksAndHiddenFiles) {
    measureTwoFiles();
    click("first.bin");
    confirmTrashing();
    waitForText("휴지통으로 이동 1개");
    click("second.bin");
    home.write("first.bin", noise(1'900'000, 3));

    open("디스크 분석");
    click("다시 *");
    openTab("대용량 파일");

    EXPECT_FALSE(isChecked("first.bin"));
    EXPECT_FALSE(isChecked("second.bin"));
    EXPECT_FALSE(has("되돌리기"));
}

TEST_F(FileJourney, AMeasurementStartedDuringARunStartsAfreshOnceTheRunEnds) {
    measureTwoFiles();
    click("first.bin");
    std::optional<FileGate> gate(std::in_place, FileOperation::move, home.places().trashRoot(), 0);
    confirmTrashing();
    waitFor("the move into the Trash", [&] { return gate->isReached(); });

    open("디스크 분석");
    click("다시 측정");
    waitForText("다시 측정");
    gate->open();
    openTab("대용량 파일");

    // The moved file is listed by the measurement that saw it, and the old run offers no undo.
    waitForText("2개 · 측정 범위");
    EXPECT_FALSE(isChecked("first.bin"));
    EXPECT_FALSE(has("되돌리기"));
    EXPECT_THAT(trashContent(), ElementsAre(Key("first.bin")));
    gate.reset();
}

TEST_F(FileJourney, ALongListKeepsItsPlaceWhileRowsLeave) {
    for (int number = 0; number < 60; ++number)
        home.write("many/file " + std::to_string(10'000 + number), std::string(1'000'000, 'x'));
    home.write("largest.bin", noise(1'900'000, 1));
    launch();
    measure();
    click("largest.bin");
    scrollTo("file 10040");
    const auto place = [&] { return find("file 10040").mapToItem(&find("대용량 파일 목록"), {}).y(); };
    const double before = place();

    confirmTrashing();
    waitForText("휴지통으로 이동 1개");
    waitForFrame();

    EXPECT_TRUE(shows("60개 · 측정 범위"));
    EXPECT_EQ(place(), before);
}

TEST_F(FileJourney, TheDuplicatesKeepTheirPlaceWhileAGroupLeaves) {
    for (unsigned group = 0; group < 12; ++group)
        for (const std::string folder : {"a/", "b/"})
            home.write(folder + "group " + std::to_string(group), noise(2'000'000 - 10'000 * group, group));
    launch();
    openTab("중복 파일");
    click("폴더 선택…");
    answerPanel(home.path());
    click("추천 외 모두 선택");
    const Control row("group 7 Finder에서 보기");
    scrollTo(row);
    click(row);
    EXPECT_THAT(fileManager->revealed, ElementsAre(testing::AnyOf(home / "a/group 7", home / "b/group 7")));
    const auto place = [&] { return find(row).mapToItem(&find("중복 파일 목록"), {}).y(); };
    const double before = place();

    confirmTrashing();
    waitForText("휴지통으로 이동 1개");
    waitForFrame();

    EXPECT_TRUE(shows("중복 그룹 11개"));
    EXPECT_EQ(place(), before);
}

TEST_F(FileJourney, DuplicatesKeepOneCopyAndComeBack) {
    searchDocuments();
    const auto before = filesBelow(home / "Documents");

    click("추천 외 모두 선택");
    click("선택");
    waitForText("그룹마다 최소 한 개는 남겨야 합니다.");
    screenshot("duplicates");
    confirmTrashing();
    waitForText("휴지통으로 이동 2개");
    EXPECT_TRUE(shows("중복 그룹 2개"));
    EXPECT_EQ(trashContent().size(), 2U);
    screenshot("duplicates-done");

    click("되돌리기");
    waitForText("2개를 원래 위치로 되돌렸습니다. 목록은 다시 검사하면 갱신됩니다.");
    EXPECT_TRUE(filesBelow(home / "Documents") == before);
}

TEST_F(FileJourney, ADuplicateSearchSaysWhatItCouldNotReadAndCanBeStopped) {
    addSampleDuplicates(home.places());
    launch();
    openTab("중복 파일");
    {
        const Path unreadable = home / "Documents/보관/가족사진 복사본.jpg";
        const FileHook denied([&](FileOperation operation, const Path& path) {
            return operation == FileOperation::open && path == unreadable ? EACCES : 0;
        });
        click("폴더 선택…");
        answerPanel(home / "Documents");
        waitForText("중복 그룹 2개");
        EXPECT_TRUE(shows("읽을 수 없어 비교하지 못한 파일: 1개"));
    }

    FileGate gate(FileOperation::open, home / "Documents", 0);
    click("폴더 선택…");
    answerPanel(home / "Documents");
    waitFor("the search", [&] { return gate.isReached(); });
    click("중지");
    gate.open();
    waitForText("검사를 중지했습니다.");
    EXPECT_FALSE(shows("중복 그룹"));

    click("폴더 선택…");
    answerPanel(home / "Gone");
    waitForText("폴더를 읽는 중 오류가 발생했습니다.");
    EXPECT_TRUE(isEnabled("폴더 선택…"));
}

TEST_F(FileJourney, ARewrittenCopyAndCopiesOfALinkAreExcluded) {
    searchDocuments();
    const Path rewritten = home / "Documents/업무/사업 계획서 (1).pdf";
    const FileStatus status = fileStatus(rewritten);
    writeFile(rewritten, noise(static_cast<std::size_t>(status.size), 9));
    File::openForReading(rewritten).setModificationDate(status.modifiedAt);
    removeItem(home / "Documents/가족/가족사진.jpg");
    home.makeLink("Documents/가족/가족사진.jpg", home / "Documents/보관/가족사진 복사본.jpg");

    click(Control("추천 외 모두 선택").at(0));
    click(Control("추천 외 모두 선택").at(1));
    confirmTrashing();

    waitForText("휴지통으로 이동 1개");
    EXPECT_TRUE(shows("스캔 이후 바뀌었거나 읽을 수 없는 파일 2개는 제외했습니다."));
    EXPECT_THAT(trashContent(), ElementsAre(Key("사업 계획서 최종.pdf")));
}

TEST_F(FileJourney, DeletingAtOnceNeedsAFreshAcknowledgementAndAJournal) {
    searchDocuments();
    const auto askToDeleteAtOnce = [&] {
        click("휴지통으로 이동…");
        if (!isChecked("휴지통을 거치지 않고 바로 삭제"))
            click("휴지통을 거치지 않고 바로 삭제");
        EXPECT_FALSE(isEnabled("바로 삭제"));
        press(Qt::Key_Return);
        click("삭제하면 복구할 수 없음을 이해했습니다");
    };
    click("추천 외 모두 선택");
    askToDeleteAtOnce();
    screenshot("duplicates-sheet");
    press(Qt::Key_Escape);

    writeFile(home.places().fileCleanupJournal(), "a file in the folder's place");
    askToDeleteAtOnce();
    click("바로 삭제");
    waitForText(journalFailure);
    EXPECT_EQ(filesBelow(home / "Documents").size(), 7U);

    removeItem(home.places().fileCleanupJournal());
    askToDeleteAtOnce();
    click("바로 삭제");
    waitForText("영구 삭제 2개");
    EXPECT_FALSE(has("되돌리기"));
    EXPECT_EQ(filesBelow(home / "Documents").size(), 5U);
    EXPECT_THAT(trashContent(), IsEmpty());
}

TEST_F(FileJourney, ADuplicateRunThatRemovedNothingPromisesNoSpace) {
    searchDocuments();
    click("추천 외 모두 선택");
    click("휴지통으로 이동…");
    find("휴지통으로 이동");
    home.write("Documents/업무/사업 계획서.pdf", "the keeper, edited while the sheet is open");
    click("휴지통으로 이동");

    waitForText("옮기지 않은 파일 2개");
    screenshot("duplicates-nothing-removed");
    EXPECT_FALSE(shows("디스크 공간이 확보됩니다"));
    EXPECT_THAT(trashContent(), IsEmpty());
}

} // namespace
} // namespace pebblenix::test
