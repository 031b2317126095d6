#include "photo_library/LiveLibrary.h"
#include "photos_core/backup/BackupAuditor.h"
#include "photos_core/backup/BackupEngine.h"
#include "photos_core/backup/BackupPlanner.h"
#include "photos_core/backup/JobRecovery.h"
#include "photos_core/cleanup/CleanupExecutor.h"
#include "photos_core/journal/DataControls.h"
#include "platform/FileHook.h"
#include "platform/FileSystem.h"

#include <csignal>

namespace pebblenix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::multiset<std::string> contentsOf(const Files& files) {
    std::multiset<std::string> contents;
    for (const auto& [path, content] : files)
        contents.insert(content);
    return contents;
}

/// Three photos of one name and one second, and a Live Photo with a sidecar.
class LiveBackup : public LiveLibrary {
protected:
    LiveBackup() {
        const PhotoTags tags{.takenAt = "2024:05:03 14:22:09"};
        writePhoto("a/IMG_1.jpg", 1, tags);
        writePhoto("b/IMG_1.jpg", 2, tags);
        writePhoto("b/img_1.JPG", 3, tags);
        writeLivePhoto("live", 4, {.takenAt = "2024:06:01 09:00:00"});
        write("live.xmp", xmpFile(2));
    }

    BackupJob plan() const {
        return BackupPlanner{services.freeSpace}.plan(load().assets, disk, currentDate()).job;
    }

    BackupJob run(const BackupJob& job, const std::vector<PhotoAssetInfo>& assets) const {
        ResourcesByAsset resources;
        for (const PhotoAssetInfo& info : assets)
            resources[info.id] = info.resources;
        return BackupEngine{services.exporter, services.journal}.run(job, resources, disk);
    }

    BackupJob backUpAll() const { return run(plan(), load().assets); }

    /// Whatever went wrong, the journal's verified items are true copies and a resume completes the job.
    void expectHonestJournalAndFullResume() const {
        const auto unfinished = JobRecovery::unfinishedJobs(services.journal);
        ASSERT_EQ(unfinished.size(), 1U);
        EXPECT_LT(unfinished[0].count(VerifyState::verified), 6);
        const auto originals = contentsOf(libraryFiles());
        for (const BackupItem& item : unfinished[0].items)
            EXPECT_TRUE(!item.isVerified() || originals.contains(contentOf(disk / item.relativePath)));

        const auto assets = load().assets;
        EXPECT_EQ(run(JobRecovery::resumePlan(unfinished[0], disk, assets).job, assets).status,
                  BackupStatus::completed);
        EXPECT_TRUE(contentsOf(filesBelow(disk)) == originals);
    }

    CleanupReport cleanUp(const BackupJob& job) const {
        const auto plan = CleanupPlan::verifiedBackup(load().assets, BackupAuditor::audit(job, disk));
        return CleanupExecutor{services.deleter, services.journal}.execute(
            plan, {.approvedAt = currentDate(), .acknowledgedSyncWarning = true});
    }

    /// Gives `fault` the third time that `operation` touches the backup disk, and every time after.
    FileHook failThird(FileOperation operation, const std::function<int(const Path&)>& fault) const {
        return FileHook([=, this, count = 0](FileOperation seen, const Path& path) mutable {
            return seen == operation && path.liesIn(disk) && ++count >= 3 ? fault(path) : 0;
        });
    }

    const Path disk = home.makeFolder("Backup");
};

TEST_F(LiveBackup, SameNamedPhotosAndALivePhotoAreBackedUpAndDeletedWithoutLoss) {
    const auto originals = contentsOf(libraryFiles());
    const BackupJob job = backUpAll();
    EXPECT_EQ(job.status, BackupStatus::completed);
    EXPECT_TRUE(contentsOf(filesBelow(disk)) == originals);
    EXPECT_EQ(listDirectory(disk / "2024/05").size(), 3U);
    EXPECT_EQ(listDirectory(disk / "2024/06").size(), 3U);

    EXPECT_EQ(cleanUp(job).count(CleanupResult::deleted), 4);
    EXPECT_THAT(libraryFiles(), IsEmpty());
    EXPECT_TRUE(contentsOf(recentlyDeletedFiles()) == originals);

    const std::string diagnostics = DataControls{.journal = services.journal}.diagnosticsReport("1.0");
    for (const std::string& secret : Names{"IMG_1", "live", home.root().string(), "Backup", job.id.text()})
        EXPECT_THAT(diagnostics, testing::Not(testing::HasSubstr(secret)));
}

TEST_F(LiveBackup, OnlyPhotosWhoseBackupStillHoldsAreDeleted) {
    const BackupJob job = backUpAll();
    editInDisguise("live.mov");
    writePhoto("later.jpg", 5);
    write("b/IMG_1.xmp", xmpFile(3));
    const auto lost = std::ranges::find(job.items, PhotoAssetID{"b/img_1.JPG"}, &BackupItem::assetID);
    writeFile(disk / lost->relativePath, "cut");
    Files kept = libraryFiles();
    kept.erase("a/IMG_1.jpg");

    EXPECT_EQ(cleanUp(job).count(CleanupResult::deleted), 1);
    EXPECT_TRUE(libraryFiles() == kept);
}

TEST_F(LiveBackup, ASourceThatChangedOrLeftSincePlanningIsNotVerified) {
    const auto assets = load().assets;
    const BackupJob planned = plan();
    editInDisguise("a/IMG_1.jpg");
    removeItem(pictures / "b/IMG_1.jpg");
    bool isEdited = false;
    const FileHook editWhileCopying([&](FileOperation operation, const Path& path) {
        if (operation == FileOperation::read && path == pictures / "live.mov" &&
            !std::exchange(isEdited, true))
            editInDisguise("live.mov");
        return 0;
    });

    const BackupJob job = run(planned, assets);
    EXPECT_THAT(namesOf(job.verifiedAssetIDs()), ElementsAre("b/img_1.JPG"));
    const auto items = job.itemsByAsset();
    EXPECT_EQ(items.at({"a/IMG_1.jpg"})[0]->errorCategory, BackupFailureCategory::assetChanged);
    EXPECT_EQ(items.at({"b/IMG_1.jpg"})[0]->errorCategory, BackupFailureCategory::resourceMissing);
    EXPECT_EQ(items.at({"live.jpg"})[1]->errorCategory, BackupFailureCategory::assetChanged);
}

TEST_F(LiveBackup, ResumesAfterAFullDisk) {
    {
        const FileHook full = failThird(FileOperation::write, [](const Path&) { return ENOSPC; });
        backUpAll();
    }
    expectHonestJournalAndFullResume();
}

TEST_F(LiveBackup, ResumesAfterCorruptedCopies) {
    {
        const FileHook corrupting = failThird(FileOperation::sync, [](const Path& path) {
            if (fileStatus(path).isRegular())
                writeFile(path, contentOf(path).replace(20, 4, "flaw"));
            return 0;
        });
        backUpAll();
    }
    expectHonestJournalAndFullResume();
}

TEST_F(LiveBackup, ResumesAfterTheDestinationVanished) {
    {
        const FileHook unplugging = failThird(FileOperation::write, [&](const Path&) {
            moveItem(disk, home / "unplugged");
            return 0;
        });
        backUpAll();
    }
    moveItem(home / "unplugged", disk);
    expectHonestJournalAndFullResume();
}

TEST_F(LiveBackup, ResumesAfterTheProcessWasKilled) {
    const auto assets = load().assets;
    const BackupJob job = plan();
    const auto runUntilKilled = [&] {
        const FileHook killing =
            failThird(FileOperation::move, [](const Path&) { return std::raise(SIGKILL); });
        run(job, assets);
    };
    EXPECT_EXIT(runUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    expectHonestJournalAndFullResume();
}

} // namespace
} // namespace pebblenix::test
