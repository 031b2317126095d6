#include "core/trash/TrashRunLog.h"
#include "journeys/Journey.h"
#include "photos_core/backup/JobRecovery.h"
#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "support/FileGate.h"

#include <atomic>
#include <thread>

namespace pebblenix::test {
namespace {

/// On the slow disk, so many take far longer than closing does.
constexpr int manyItems = 1000;

class ClosingJourney : public Journey {
protected:
    ~ClosingJourney() override { quit(); }

    void addFiles(const std::string& before, int count, const std::string& after, std::size_t bytes = 10) {
        for (int number = 0; number < count; ++number)
            home.write(before + std::to_string(number) + after, noise(bytes, number));
    }

    void slowDown(FileOperation operation, const Path& folder) {
        slowDisk_.emplace([=, this](FileOperation seen, const Path& path) {
            if (seen == operation && path.liesBelow(folder)) {
                ++slowOperations;
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
            return 0;
        });
    }

    void closeDuringTheWork() {
        waitFor("the work to begin", [this] { return slowOperations > 0; });
        ASSERT_TRUE(window().close());
        quit();
    }

    std::atomic<int> slowOperations = 0;

private:
    std::optional<FileHook> slowDisk_;
};

TEST_F(ClosingJourney, StopsAScanAndKeepsNothingOfIt) {
    addFiles("Documents/", manyItems, "/file");
    launch();
    open("디스크 분석");
    slowDown(FileOperation::open, home / "Documents");
    click("측정 시작");

    closeDuringTheWork();

    EXPECT_LT(slowOperations, manyItems);
    EXPECT_FALSE(itemExists(home.places().supportFolder() / "storage-index.json"));
}

TEST_F(ClosingJourney, StopsADuplicateSearchInTheMiddleOfAFile) {
    for (const char* name : {"Documents/one", "Documents/two"})
        ASSERT_EQ(::truncate(home.write(name).c_str(), std::int64_t{manyItems} << 22), 0);
    launch();
    open("대용량 · 중복 파일");
    click("중복 파일");
    slowDown(FileOperation::read, home / "Documents");
    click("폴더 선택…");
    answerPanel(home / "Documents");
    waitFor("more than the files' heads to be read", [this] { return slowOperations > 6; });

    closeDuringTheWork();

    EXPECT_LT(slowOperations, manyItems);
}

TEST_F(ClosingJourney, StopsABackupSoThatItCanBeResumed) {
    addFiles("Pictures/", manyItems, ".jpg");
    const Path disk = home.makeFolder("Backup");
    launch();
    open("백업 및 검증");
    slowDown(FileOperation::create, disk);
    click("대상 선택…");
    answerPanel(disk);
    click("백업 시작하기");
    waitFor("the work to begin", [this] { return slowOperations > 0; });

    // The window stays until the backup has stopped and recorded how far it came.
    EXPECT_FALSE(window().close());
    waitFor("the window to close by itself", [this] { return !window().isVisible(); });
    const int done = slowOperations;
    quit();

    EXPECT_EQ(slowOperations, done);
    const auto jobs = JobRecovery::unfinishedJobs({home.places().photoJournal()});
    ASSERT_EQ(jobs.size(), 1U);
    EXPECT_EQ(jobs[0].status, BackupStatus::cancelled);
    EXPECT_EQ(std::ssize(filesBelow(disk)), jobs[0].count(VerifyState::verified));
}

TEST_F(ClosingJourney, KeepsTheWindowUntilARemovalHasFinishedItsJournal) {
    constexpr int fileCount = 10;
    addFiles("Documents/", fileCount, ".bin", 1'100'000);
    const auto before = filesBelow(home / "Documents");
    launch();
    open("대용량 · 중복 파일");
    click("분석 시작");
    click("보이는 항목 모두 선택");
    FileGate gate(FileOperation::move, home.places().trashRoot(), 3);
    click("휴지통으로 이동…");
    click("휴지통으로 이동");
    waitFor("the removal to be held", [&] { return gate.isReached(); });

    EXPECT_FALSE(window().close());
    press(Qt::Key_Q, Qt::ControlModifier);
    press(Qt::Key_W, Qt::ControlModifier);
    waitForText("진행 중인 작업을 마무리하고 있습니다.");
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(shows(" / 10"));
    screenshot("closing-during-a-removal");

    gate.open();
    waitFor("the window to close by itself", [this] { return !window().isVisible(); });
    const auto runs = TrashRunLog::list(home.places().fileCleanupJournal());
    ASSERT_EQ(runs.size(), 1U);
    EXPECT_EQ(runs[0].trashedCount(), fileCount);
    EXPECT_TRUE(filesBelow(home.places().trashRoot()) == before);
}

TEST_F(ClosingJourney, ClosesAtOnceByEitherKeyWhenNothingRuns) {
    for (const Qt::Key key : {Qt::Key_W, Qt::Key_Q}) {
        launch();
        press(key, Qt::ControlModifier);
        EXPECT_FALSE(window().isVisible()) << key;
    }
}

} // namespace
} // namespace pebblenix::test
