#include "core/trash/TrashRunLog.h"
#include "platform/FileSystem.h"
#include "platform/Format.h"
#include "support/PastRuns.h"
#include "support/TemporaryHome.h"
#include "support/qt/QtTesting.h"
#include "ui/history/CleanupHistoryViewModel.h"

#include <gmock/gmock.h>

namespace pebblenix::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;

const QString nothingLeft = "휴지통을 비웠거나 이미 되돌려서 되돌릴 항목이 없습니다.";

class CleanupHistory : public testing::Test {
protected:
    void load() {
        model.reload();
        ASSERT_TRUE(waitUntil([&] { return model.isLoaded(); }));
    }
    void undo(std::size_t row) {
        model.restore(model.rows().at(row).key);
        ASSERT_TRUE(waitUntil([&] { return model.restoringKey().isEmpty(); }));
    }
    TrashRunReport trash(const std::vector<Path>& files) const {
        return trashAsOneRun(home.places(), files, CleanupSource::largeFiles);
    }
    void journalRun(Date date, std::vector<TrashRecord> records) const {
        TrashRunLog::save({.id = Uuid::random(), .startedAt = date, .records = std::move(records)},
                          logDirectory);
    }

    TemporaryHome home;
    const Path logDirectory = home.places().fileCleanupJournal();
    CleanupHistoryViewModel model{logDirectory, JournalStore{home.places().photoJournal()},
                                  Trash(home.places())};
};

TEST_F(CleanupHistory, MergesBothJournalsNewestFirstAndLeavesOutWhatIsEmptyOrDamaged) {
    const Date noon = dateFromSecondsSince1970(1'700'000'000);
    const TrashRecord huge{.original = home / "a",
                           .bytes = std::numeric_limits<std::int64_t>::max(),
                           .outcome = TrashOutcome::deleted()};
    journalRun(noon - 1h, {huge, huge});
    journalRun(noon, {{.original = home / "a", .outcome = TrashOutcome::skipped("바뀜")},
                      {.original = home / "b", .outcome = TrashOutcome::failed("")}});
    journalRun(noon, {});
    journalPhotoCleanup(home.places(), noon, {{{"a"}, CleanupResult::failed}});
    journalPhotoCleanup(home.places(), noon + 1h,
                        {{{"a"}, CleanupResult::deleted}, {{"b"}, CleanupResult::failed}});
    journalPhotoCleanup(home.places(), noon, {});
    JournalStore{home.places().photoJournal()}.save(
        CleanupIntent{.planID = Uuid::random(), .targets = {{"a"}}});
    writeFile(home.places().photoJournal() / "cleanup-damaged.json", "{");

    load();

    const auto row = [](const QString& summary, const QString& note) {
        return AllOf(Field(&HistoryRow::summary, summary), Field(&HistoryRow::recoveryNote, note));
    };
    ASSERT_THAT(
        model.rows(),
        ElementsAre(row("사진 1개 삭제 · 삭제되지 않음 1개",
                        "삭제한 사진은 사진 앱의 ‘최근 삭제된 항목’에서 30일 안에 되살릴 수 있습니다."),
                    row("건너뜀 1개 · 실패 1개", "되돌릴 항목이 없습니다."),
                    row("삭제되지 않음 1개", "삭제된 사진이 없습니다."),
                    row(QString::fromStdString("영구 삭제 2개 · " + formatBytes(huge.bytes)),
                        "영구 삭제한 2개는 복구할 수 없습니다.")));
    EXPECT_THAT(model.rows()[1].items, ElementsAre(Field(&HistoryItem::status, "건너뜀 · 바뀜"),
                                                   Field(&HistoryItem::status, "실패")));
    undo(0);
    undo(1);
    EXPECT_EQ(model.message(), "");
}

TEST_F(CleanupHistory, CountsEveryItemOfALongRunAndNamesEachReasonOnce) {
    std::vector<Path> files;
    for (int i = 0; i <= HistoryRow::itemLimit; ++i)
        files.push_back(home.write("Documents/" + std::to_string(i)));
    const TrashRunReport run = trash(files);
    load();
    EXPECT_EQ(model.rows().at(0).recoveryNote, "51개를 원래 위치로 되돌릴 수 있습니다.");
    EXPECT_EQ(model.rows()[0].items.size(), 50);
    EXPECT_EQ(model.rows()[0].moreText, "그 외 1개");

    removeItem(run.records[0].trashedTo.value());
    writeFile(files[1], "new");
    writeFile(files[2], "new");
    undo(0);

    EXPECT_EQ(model.message(),
              "48개를 원래 위치로 되돌렸습니다. 3개는 되돌리지 못했습니다(같은 이름의 항목이 이미 "
              "있습니다., 휴지통에서 찾을 수 없습니다.).");
    EXPECT_EQ(model.rows()[0].recoveryNote, nothingLeft);
    EXPECT_EQ(contentOf(files[1]), "new");
    EXPECT_EQ(contentOf(files.back()), "content");
}

TEST_F(CleanupHistory, NeverPutsBackAnotherItemThatTookTheNameInTheTrash) {
    const Path original = home.write("Documents/report.pdf");
    const Path entry = trash({original}).records[0].trashedTo.value();
    load();
    ASSERT_TRUE(model.rows().at(0).canRestore());

    removeItem(entry);
    removeItem(entry.parent().parent() / "info/report.pdf.trashinfo");
    ASSERT_EQ(Trash(home.places()).put(home.write("Desktop/report.pdf", "other")), entry);
    undo(0);

    EXPECT_FALSE(itemExists(original));
    EXPECT_EQ(contentOf(entry), "other");
    EXPECT_FALSE(model.rows()[0].canRestore());
}

} // namespace
} // namespace pebblenix::test
