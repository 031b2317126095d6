#include "core/trash/TrashRunLog.h"
#include "support/TemporaryHome.h"

#include <gmock/gmock.h>

namespace pebblenix::test {
namespace {

using testing::ElementsAre;

const TrashRunReport sampleRun{
    .id = Uuid::parse("0a1b2c3d-0000-4000-8000-00000000000f").value(),
    .startedAt = dateFromSecondsSince2001(800'000'000.25),
    .records = {{Path("/h/a"), Path("/t/a"), 10, TrashOutcome::trashed()},
                {Path("/h/b"), {}, 20, TrashOutcome::skipped("이유")}},
    .source = CleanupSource::largeFiles,
};

const std::string sampleText = R"({
  "id" : "0A1B2C3D-0000-4000-8000-00000000000F",
  "records" : [
    {
      "bytes" : 10,
      "original" : "\/h\/a",
      "outcome" : {
        "trashed" : {}
      },
      "trashedTo" : "\/t\/a"
    },
    {
      "bytes" : 20,
      "original" : "\/h\/b",
      "outcome" : {
        "skipped" : {
          "_0" : "이유"
        }
      }
    }
  ],
  "source" : "largeFiles",
  "startedAt" : 800000000.25
})";

std::string sampleWith(std::string_view original, std::string_view replacement) {
    return std::string(sampleText).replace(sampleText.find(original), original.size(), replacement);
}

TEST(TrashRunLog, WritesTheStoredFormAndListsNewestFirst) {
    const TemporaryHome home;
    const TrashRunReport later{.id = Uuid::random(), .startedAt = currentDate()};
    TrashRunLog::save(sampleRun, home / "log");
    TrashRunLog::save(later, home / "log");

    EXPECT_EQ(contentOf(home / "log/run-0A1B2C3D-0000-4000-8000-00000000000F.json"), sampleText);
    EXPECT_THAT(TrashRunLog::list(home / "log"), ElementsAre(later, sampleRun));
    EXPECT_THAT(TrashRunLog::list(home / "missing"), ElementsAre());
}

TEST(TrashRunLog, LeavesOutDamagedAndForeignFilesButIgnoresUnknownKeys) {
    const TemporaryHome home;
    int number = 0;
    for (const std::string& text : {sampleText.substr(0, 100), std::string("[]"),
                                    sampleWith("largeFiles", "other"), sampleWith("0A1B", "../."),
                                    sampleWith(": 10", ": 1.5"), sampleWith(": 10", ": 9223372036854775808"),
                                    sampleWith("\"_0\"", "\"_1\""), sampleWith("\"trashed\" : {}", ""),
                                    sampleWith("{}", "1"), sampleWith("{}", "{}, \"deleted\" : {}")})
        home.write("run-" + std::to_string(++number) + ".json", text);
    home.write("Run-0.json", sampleText);
    home.write("run-good.json", sampleWith("{}", "{}, \"note\" : 1"));

    EXPECT_THAT(TrashRunLog::list(home.path()), ElementsAre(sampleRun));
}

TEST(TrashRunReport, SummarisesWhatWasRemoved) {
    TrashRunReport run;
    EXPECT_EQ(run.summary(), "휴지통으로 이동 0개 · 약 0바이트 (추정)");
    run.records.assign(1200, {.bytes = 10, .outcome = TrashOutcome::deleted()});
    EXPECT_EQ(run.summary(), "영구 삭제 1,200개 · 약 12KB (추정)");
    run.records.resize(
        1202, {.bytes = std::numeric_limits<std::int64_t>::max(), .outcome = TrashOutcome::trashed()});
    EXPECT_EQ(run.summary(), "휴지통으로 이동 2개 · 영구 삭제 1,200개 · 약 9.22EB (추정)");
}

} // namespace
} // namespace pebblenix::test
