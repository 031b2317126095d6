#include "photos_core/PhotoFixtures.h"
#include "photos_core/backup/JobRecovery.h"
#include "photos_core/cleanup/CleanupReconciler.h"
#include "photos_core/journal/DataControls.h"
#include "photos_core/journal/IsoDate.h"
#include "platform/FileSystem.h"
#include "platform/StoredJson.h"

#include <sys/stat.h>

namespace pebblenix::test {
namespace {

using namespace testing;

class Journal : public PhotoTest {
protected:
    /// A running job whose first item is verified in the outcomes beside it.
    BackupJob interruptedJob() {
        add("secret-id\xFF", {"secret-name.jpg"});
        add("secret-other");
        BackupJob job = plannedJob();
        job.status = BackupStatus::running;
        journal.save(job);
        job.items[0].state = VerifyState::verified;
        journal.saveItem(job, 0);
        return job;
    }

    Path cacheFile = home / "similarity-cache.json";
    Path trash = home.makeFolder("Trashed");
    DataControls controls{.journal = journal,
                          .signatureCache = std::make_shared<SignatureCache>(cacheFile),
                          .signatureCacheURL = cacheFile,
                          .trash = [this](const Path& file) { moveItem(file, trash / file.name()); }};
};

TEST(IsoDate, KeepsEveryFileTimeExactlyAndRefusesOtherText) {
    EXPECT_EQ(isoText(dateFromSecondsSince1970(1'000'000'000.025)), "2001-09-09T01:46:40.025000Z");
    for (const double seconds : {0.0, 0.000001, -0.5, 1'773'034'200.999999, -1e300, 1e300}) {
        const Date date = dateFromSecondsSince1970(seconds);
        EXPECT_EQ(dateFromIsoText(isoText(date)), date) << isoText(date);
    }
    for (const char* text :
         {"", "soon", "2026-02-30T00:00:00Z", "2026-03-09T00:00:00", "999999-01-01T00:00:00Z"})
        EXPECT_EQ(dateFromIsoText(text), std::nullopt) << text;
}

TEST_F(Journal, ADamagedOutcomeCostsOnlyItself) {
    BackupJob job = interruptedJob();
    const Path outcomes = journal.outcomesFileOf("backup-" + job.id.text());
    const std::string sound = contentOf(outcomes);
    std::string damaged = sound;
    for (const int index : {-1, 1, 2}) {
        Json misplaced = *parseJson(sound);
        misplaced["index"] = index;
        damaged += "\n" + encodeJson(misplaced);
    }
    writeFile(outcomes, damaged + sound.substr(0, sound.size() / 2));
    EXPECT_THAT(journal.loadAll<BackupJob>(), ElementsAre(job));

    job.items[1].fail(BackupFailureCategory::io, "실패");
    journal.saveItem(job, 1);
    EXPECT_THAT(journal.loadAll<BackupJob>(), ElementsAre(job));

    job.items[0].reset();
    journal.save(job);
    EXPECT_THAT(journal.loadAll<BackupJob>(), ElementsAre(job));
}

TEST_F(Journal, ADamagedRecordCostsOnlyItself) {
    const BackupJob job = interruptedJob();
    journal.save(CleanupIntent{.planID = Uuid::random(), .targets = ids({"a"})});
    int number = 0;
    for (const std::string& text : {std::string(), std::string("[]"), std::string(R"({"id":"../x"})"),
                                    std::string(100'000, '['), noise(500, 1)}) {
        for (const char* prefix : {"backup-", "cleanup-intent-", "cleanup-"})
            writeFile(journal.fileOf(prefix + std::to_string(number++)), text);
    }
    ASSERT_EQ(::mkfifo(journal.fileOf("backup-fifo").c_str(), 0600), 0);

    EXPECT_THAT(JobRecovery::unfinishedJobs(journal), ElementsAre(job));
    EXPECT_EQ(CleanupReconciler::pendingIntents(journal), ids({"a"}));
    EXPECT_EQ(journal.fileOf("../../x").parent(), journal.directory);
}

TEST_F(Journal, DiagnosticsHoldCountsAndNothingElse) {
    BackupJob job = interruptedJob();
    job.items[1].fail(BackupFailureCategory::diskFull, "secret-message");
    job.journalWarning = "secret-warning";
    journal.save(job);
    writeFile(journal.fileOf("backup-secret"), "{");
    journal.save(CleanupIntent{.planID = job.id, .targets = ids({"secret-a"})});
    journal.save(CleanupReport{.planID = job.id,
                               .results = {{{"secret-a"}, CleanupResult::deleted},
                                           {{"secret-b"}, CleanupResult::deleted},
                                           {{"secret-c"}, CleanupResult::failed}},
                               .failureReason = "secret-reason"});

    EXPECT_EQ(parseJson(controls.diagnosticsReport("1.2", dateFromSecondsSince1970(0.5))), parseJson(R"({
        "appVersion": "1.2",
        "generatedAt": "1970-01-01T00:00:00Z",
        "backups": {"jobs": 1, "unreadable": 1, "journalWarnings": 1, "byStatus": {"running": 1},
                    "itemsByState": {"verified": 1, "failed": 1}, "failuresByCategory": {"diskFull": 1}},
        "cleanups": {"intents": 1, "reports": 1, "assetsDeleted": 2, "assetsFailed": 1}})")
                                                                                               .value());
}

TEST_F(Journal, ClearingMovesEveryRecordThatItCanAndNoOtherFile) {
    EXPECT_EQ(controls.summary(), DataSummary());
    const BackupJob job = interruptedJob();
    writeFile(journal.directory / "a.json", "12345");
    writeFile(journal.directory / "notes.txt", "mine");
    controls.clearSignatureCache();
    const std::int64_t jobBytes = fileStatus(journal.fileOf("backup-" + job.id.text())).size;
    EXPECT_EQ(controls.summary(),
              (DataSummary{.journalFiles = 2, .journalBytes = jobBytes + 5, .cacheBytes = 2}));

    const Path obstacle = writeFile(trash / "a.json", "");
    EXPECT_THROW(controls.clearJournal(), FileError);
    EXPECT_THAT(listDirectory(journal.directory), UnorderedElementsAre("a.json", "notes.txt"));
    removeItem(obstacle);
    EXPECT_EQ(controls.clearJournal(), 1);
    EXPECT_THAT(filesBelow(journal.directory), ElementsAre(Pair("notes.txt", "mine")));
}

} // namespace
} // namespace pebblenix::test
