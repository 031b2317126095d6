#include "core/ContentHashing.h"
#include "photos_core/PhotoFixtures.h"
#include "photos_core/backup/BackupAuditor.h"
#include "photos_core/backup/JobRecovery.h"
#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "support/Privileges.h"

namespace pebblenix::test {
namespace {

using namespace testing;
using Category = BackupFailureCategory;

bool isPartial(const Path& path) {
    return path.string().ends_with(".pxpartial");
}

std::vector<std::optional<Category>> failuresOf(const BackupJob& job) {
    std::vector<std::optional<Category>> failures;
    for (const BackupItem& item : job.items)
        failures.push_back(item.errorCategory);
    return failures;
}

class Backup : public PhotoTest {
protected:
    /// What the backup folder must hold, going by the items that `job` calls verified.
    std::map<std::string, std::string> promisedBy(const BackupJob& job) const {
        std::map<std::string, std::string> files;
        for (const BackupItem& item : job.items) {
            if (item.isVerified())
                files[item.relativePath] = contentOf(pictures / item.resourceID);
        }
        return files;
    }

    void expectOnlyVerifiedCopies(const BackupJob& job) const {
        EXPECT_TRUE(filesBelow(destination) == promisedBy(job));
    }

    void expectKeptPromises(const BackupJob& job) const {
        EXPECT_TRUE(std::ranges::includes(filesBelow(destination), promisedBy(job)));
    }

    void expectComplete(const BackupJob& job) const {
        EXPECT_EQ(job.status, BackupStatus::completed);
        EXPECT_EQ(promisedBy(job).size(), job.items.size());
        expectOnlyVerifiedCopies(job);
    }

    void startOver() const {
        removeItem(destination);
        createDirectories(destination);
        if (itemExists(journal.directory))
            removeItem(journal.directory);
    }
};

TEST_F(Backup, CopiesSameNamedPhotosAndALivePhotoWithoutLoss) {
    add("a");
    add("b", {"img.jpg"});
    add("live", {"IMG.JPG", "IMG.MOV"});
    const auto originals = filesBelow(pictures);

    const BackupJob job = run(plannedJob());

    expectComplete(job);
    EXPECT_THAT(filesBelow(destination), UnorderedElementsAre(Key("2026/03/20260309-143000_IMG.JPG"),
                                                              Key("2026/03/20260309-143000(2)_img.jpg"),
                                                              Key("2026/03/20260309-143000(3)_IMG.JPG"),
                                                              Key("2026/03/20260309-143000(3)_IMG.MOV")));
    EXPECT_EQ(job.items[0].digest, fullDigest(pictures / "a"));
    EXPECT_TRUE(filesBelow(pictures) == originals);
    EXPECT_THAT(journal.loadAll<BackupJob>(), ElementsAre(job));
    EXPECT_THAT(listDirectory(journal.directory), ElementsAre("backup-" + job.id.text() + ".json"));
}

TEST_F(Backup, NeverReplacesAnEarlierCopyAndCountsAnIdenticalOne) {
    add("a");
    add("b");
    add("c", {"C.JPG"});
    const std::map<std::string, std::string> earlier{{"2026/03/20260309-143000_IMG.JPG", noise(6000, 1)},
                                                     {"2026/03/20260309-143000_c.jpg", "other case"}};
    for (const auto& [path, content] : earlier)
        writeFile(destination / path, content);

    const BackupJob first = run(plannedJob());
    auto expected = promisedBy(first);
    expected.insert(earlier.begin(), earlier.end());
    EXPECT_EQ(expected.size(), 5U);
    EXPECT_EQ(first.items[2].relativePath, "2026/03/20260309-143000(2)_C.JPG");

    const BackupJob second = run(plannedJob());
    EXPECT_EQ(second.items, first.items);
    EXPECT_TRUE(filesBelow(destination) == expected);
}

TEST_F(Backup, TakesNoLinkToTheOriginalForACopy) {
    add("a");
    const BackupJob planned = plannedJob();
    home.makeLink("Disk/Backup/" + planned.items[0].relativePath, pictures / "a");

    const BackupJob job = run(planned);

    expectComplete(job);
    EXPECT_NE(job.items[0].relativePath, planned.items[0].relativePath);
}

TEST_F(Backup, FollowsNoPathOutOfTheFolder) {
    const Path outside = home.makeFolder("Disk/Outside");
    home.makeLink("Disk/Backup/link", outside);
    add("a");
    for (const std::string& path :
         {std::string("../Outside/x"), (outside / "x").string(), std::string("link/x"),
          std::string("2026/../../Outside/x"), std::string()}) {
        SCOPED_TRACE(path);
        BackupJob job = plannedJob();
        job.items[0].relativePath = path;
        EXPECT_EQ(run(job).items[0].state, VerifyState::failed);
        EXPECT_THAT(listDirectory(outside), IsEmpty());

        writeFile(outside / "x", "12345");
        job.items[0].state = VerifyState::verified;
        job.items[0].writtenBytes = 5;
        EXPECT_THAT(BackupAuditor::audit(job, destination).verifiedAssetIDs(), IsEmpty());
        removeItem(outside / "x");
    }
}

TEST_F(Backup, FailsOnlyTheItemsWhoseSourceIsEmptyGoneOrChanged) {
    add("empty").resources[0].estimatedBytes = 0;
    for (const char* id : {"gone", "edited", "replaced", "unlisted", "sound"})
        add(id);
    const BackupJob planned = plannedJob();
    writeFile(pictures / "empty", "");
    removeItem(pictures / "gone");
    writeFile(pictures / "edited", "edited");
    assets[3].resources[0].id = "sound";
    assets.erase(assets.begin() + 4);

    const BackupJob job = run(planned);

    EXPECT_THAT(failuresOf(job),
                ElementsAre(Category::emptyResource, Category::resourceMissing, Category::assetChanged,
                            Category::assetChanged, Category::resourceMissing, std::nullopt));
    EXPECT_EQ(job.status, BackupStatus::partial);
    expectOnlyVerifiedCopies(job);
}

TEST_F(Backup, RejectsACopyThatIsCorruptedOnItsWayToTheDisk) {
    add("flipped");
    add("truncated");
    BackupJob job;
    {
        int copies = 0;
        const FileHook corrupt([&](FileOperation operation, const Path& path) {
            if (operation == FileOperation::sync && isPartial(path)) {
                std::string content = contentOf(path);
                content.back() ^= 1;
                writeFile(path, content.substr(copies++));
            }
            return 0;
        });
        job = run(plannedJob());
    }
    EXPECT_THAT(failuresOf(job), ElementsAre(Category::contentMismatch, Category::sizeMismatch));
    EXPECT_THAT(filesBelow(destination), IsEmpty());
    expectComplete(resume(job));
}

TEST_F(Backup, SurvivesAFullDiskAtEveryStep) {
    add("a");
    add("live", {"L.HEIC", "L.MOV"});
    for (int failing = 0;; ++failing) {
        SCOPED_TRACE(failing);
        startOver();
        int operations = 0;
        BackupJob job;
        {
            const FileHook full([&](FileOperation, const Path& path) {
                return path.liesIn(destination) && operations++ == failing ? ENOSPC : 0;
            });
            job = run(plannedJob());
        }
        if (operations <= failing) {
            EXPECT_GT(failing, 20);
            break;
        }
        EXPECT_THAT(failuresOf(job), UnorderedElementsAre(Category::diskFull, std::nullopt, std::nullopt));
        expectKeptPromises(job);
        expectComplete(resume(job));
    }
}

TEST_F(Backup, LeavesNothingHalfWrittenOnAVolumeThatReallyFills) {
    const PrivateMount volume = PrivateMount::volume(destination, 16384);
    if (!volume)
        GTEST_SKIP() << "mounting needs privileges";
    for (const char* id : {"a", "b", "c"})
        add(id);

    const BackupJob job = run(plannedJob());

    EXPECT_THAT(failuresOf(job), ElementsAre(std::nullopt, std::nullopt, Category::diskFull));
    expectOnlyVerifiedCopies(job);
}

TEST_F(Backup, TrustsNoCopyOnceTheDestinationHasVanished) {
    for (const char* id : {"a", "b", "c"})
        add(id);
    const Path unplugged = home / "Unplugged";
    for (const bool leavesMountPoint : {false, true}) {
        SCOPED_TRACE(leavesMountPoint);
        startOver();
        const BackupJob job = run(plannedJob(), {}, [&](const BackupJob&) {
            if (itemExists(unplugged))
                return;
            moveItem(destination, unplugged);
            if (leavesMountPoint)
                createDirectories(destination);
        });

        EXPECT_THAT(failuresOf(job), Each(Category::destinationUnavailable));
        ASSERT_EQ(itemExists(destination), leavesMountPoint);
        if (leavesMountPoint) {
            EXPECT_THAT(listDirectory(destination), IsEmpty());
            removeItem(destination);
        }
        moveItem(unplugged, destination);
        expectComplete(resume(job));
    }
}

TEST_F(Backup, ResumesAfterBeingKilledAtEveryStep) {
    add("live", {"IMG.JPG", "IMG.MOV"});
    const BackupJob planned = plannedJob();
    std::set<std::int64_t> verifiedCounts;
    for (int step = 0; killedAtOperation(step, [&] { run(planned); }); ++step) {
        SCOPED_TRACE(step);
        const std::vector<BackupJob> unfinished = JobRecovery::unfinishedJobs(journal);
        if (unfinished.empty()) {
            EXPECT_THAT(filesBelow(destination), IsEmpty());
        } else {
            verifiedCounts.insert(unfinished[0].count(VerifyState::verified));
            expectKeptPromises(unfinished[0]);
            expectComplete(resume(unfinished[0]));
            EXPECT_THAT(JobRecovery::unfinishedJobs(journal), IsEmpty());
        }
        startOver();
    }
    EXPECT_THAT(verifiedCounts, ElementsAre(0, 1, 2));
}

TEST_F(Backup, JournalsEachOutcomeBeforeReportingItWithoutRewritingTheJob) {
    for (const char* id : {"a", "b", "c"})
        add(id);
    std::vector<FileID> jobFiles;

    run(plannedJob(), {}, [&](const BackupJob& job) {
        EXPECT_THAT(journal.loadAll<BackupJob>(), ElementsAre(job));
        jobFiles.push_back(fileStatus(journal.fileOf("backup-" + job.id.text())).id);
    });

    ASSERT_THAT(jobFiles, SizeIs(3));
    EXPECT_THAT(jobFiles, Each(jobFiles[0]));
}

TEST_F(Backup, StopsInTheMiddleOfACopyAndResumesWithoutCopyingTwice) {
    add("a");
    add("b");
    std::stop_source stop;
    int copies = 0;
    const FileHook watch([&](FileOperation operation, const Path& path) {
        if (operation == FileOperation::create && isPartial(path) && ++copies == 2)
            stop.request_stop();
        return 0;
    });

    const BackupJob job = run(plannedJob(), stop.get_token());

    EXPECT_EQ(job.status, BackupStatus::cancelled);
    EXPECT_EQ(job.items[1].state, VerifyState::pending);
    expectOnlyVerifiedCopies(job);
    EXPECT_THAT(JobRecovery::unfinishedJobs(journal), ElementsAre(job));
    expectComplete(resume(job));
    EXPECT_EQ(copies, 3);
}

TEST_F(Backup, GoesOnWithAWarningWhenTheJournalCannotBeWritten) {
    add("a");
    writeFile(journal.directory, "not a folder");

    const BackupJob job = run(plannedJob());

    expectComplete(job);
    EXPECT_TRUE(job.journalWarning);
}

TEST_F(Backup, ResumeCopiesLostFilesAgainAndSkipsMissingAndChangedPhotos) {
    for (const char* id : {"kept", "truncated", "gone", "edited", "extended"})
        add(id);
    BackupJob job = run(plannedJob());
    writeFile(destination / job.items[1].relativePath, "short");
    for (const std::size_t index : {2, 3, 4})
        removeItem(destination / job.items[index].relativePath);
    assets[3].modificationDate = moment(0.123457);
    assets[4].resources.push_back({.id = "sidecar", .kind = ResourceKind::sidecar});
    assets.erase(assets.begin() + 2);

    const BackupJob audited = BackupAuditor::audit(job, destination);
    EXPECT_EQ(audited.status, BackupStatus::partial);
    EXPECT_EQ(audited.items[1].error, "백업 파일을 찾을 수 없거나 크기가 다릅니다.");

    const ResumePlan plan = JobRecovery::resumePlan(job, destination, assets);
    EXPECT_EQ(plan.missingAssets, ids({"gone"}));
    EXPECT_EQ(plan.changedAssets, ids({"edited", "extended"}));
    EXPECT_THAT(plan.resources, SizeIs(4));
    EXPECT_EQ(BackupPlanner{std::make_shared<SystemFreeSpace>()}
                  .planResume(plan.job, assets, destination)
                  .estimatedBytes,
              6000);

    job = resume(job);
    EXPECT_THAT(failuresOf(job), ElementsAre(std::nullopt, std::nullopt, Category::resourceMissing,
                                             Category::assetChanged, Category::assetChanged));
    EXPECT_THAT(job.verifiedAssetIDs(), UnorderedElementsAreArray(ids({"kept", "truncated"})));
    expectKeptPromises(job);
}

} // namespace
} // namespace pebblenix::test
