#include "photo_library/LiveLibrary.h"
#include "photo_library/RecentlyDeleted.h"
#include "photos_core/cleanup/CleanupExecutor.h"
#include "photos_core/cleanup/CleanupReconciler.h"
#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "support/LinkSwap.h"

#include <csignal>

namespace pebblenix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::Pair;

/// Three Live Photos.
class LiveDeletion : public LiveLibrary {
protected:
    LiveDeletion() {
        for (unsigned index = 0; index < 3; ++index)
            writeLivePhoto(std::string(1, static_cast<char>('a' + index)), index);
        originals = libraryFiles();
        approved = {asset("a.jpg"), asset("b.jpg"), asset("c.jpg")};
    }

    CleanupReport deleteApproved(bool isAcknowledged = true) const {
        return CleanupExecutor{services.deleter, services.journal}.execute(
            CleanupPlan::withoutBackup(approved),
            {.approvedAt = currentDate(), .acknowledgedSyncWarning = isAcknowledged});
    }

    static Names deletedIn(const CleanupReport& report) {
        PhotoAssetIDSet deleted;
        for (const auto& [id, result] : report.results)
            if (result == CleanupResult::deleted)
                deleted.insert(id);
        return namesOf(deleted);
    }

    /// Calls `fault` with the destination of every move.
    static FileHook beforeMoving(const std::function<int(const Path&)>& fault) {
        return FileHook([=](FileOperation operation, const Path& path) {
            return operation == FileOperation::move ? fault(path) : 0;
        });
    }

    Files everyFile() const {
        Files files = libraryFiles();
        files.merge(recentlyDeletedFiles());
        return files;
    }

    Files originals;
    std::vector<PhotoAssetInfo> approved;
};

TEST_F(LiveDeletion, MovesWholeAssetsToWhereTheyCanBeTakenBack) {
    const ChangeToken token = load().token.value();
    approved.pop_back();
    std::vector<std::int64_t> questions;
    confirm = [&](std::int64_t count) {
        questions.push_back(count);
        return true;
    };

    const CleanupReport report = deleteApproved();
    EXPECT_THAT(questions, ElementsAre(2));
    EXPECT_THAT(deletedIn(report), ElementsAre("a.jpg", "b.jpg"));
    EXPECT_FALSE(report.failureReason);
    EXPECT_THAT(libraryFiles(), ElementsAre(Key("c.jpg"), Key("c.mov")));
    EXPECT_TRUE(everyFile() == originals);
    EXPECT_EQ(TrashFolder(recentlyDeleted, pictures).info("a.mov").value().original, pictures / "a.mov");

    for (const char* name : {"a.jpg", "a.mov"})
        moveItem(recentlyDeleted / "files" / name, pictures / name);
    EXPECT_THAT(namesOf(load()), ElementsAre("a.jpg", "c.jpg"));
    EXPECT_TRUE(services.library->changes(token, {}).value().deleted.contains({"b.jpg"}));
}

TEST_F(LiveDeletion, MovesNothingWithoutBothApprovals) {
    EXPECT_THROW(deleteApproved(false), CleanupError);

    confirm = [](std::int64_t) { return false; };
    const CleanupReport report = deleteApproved();
    EXPECT_EQ(report.count(CleanupResult::failed), 3);
    EXPECT_TRUE(report.failureReason);
    EXPECT_TRUE(filesBelow(pictures) == originals);
}

TEST_F(LiveDeletion, KeepsWhatChangedWhileTheQuestionStood) {
    confirm = [&](std::int64_t) {
        editInDisguise("a.mov");
        write("b.xmp", xmpFile(5));
        return true;
    };
    const CleanupReport report = deleteApproved();
    EXPECT_THAT(deletedIn(report), ElementsAre("c.jpg"));
    EXPECT_TRUE(report.failureReason);
    EXPECT_THAT(libraryFiles(),
                ElementsAre(Key("a.jpg"), Key("a.mov"), Key("b.jpg"), Key("b.mov"), Key("b.xmp")));
}

TEST_F(LiveDeletion, KeepsWhatChangedWhileEarlierPhotosWereDeleted) {
    const FileHook hook = beforeMoving([&](const Path& destination) {
        if (destination.name() == "a.jpg")
            writeFileAtomically(pictures / "c.jpg", "a new photo");
        return 0;
    });
    EXPECT_THAT(deletedIn(deleteApproved()), ElementsAre("a.jpg", "b.jpg"));
    EXPECT_TRUE(libraryFiles() == (Files{{"c.jpg", "a new photo"}, {"c.mov", originals["c.mov"]}}));
}

TEST_F(LiveDeletion, AnAssetThatCannotGoWholeStaysWholeOrIsReportedGone) {
    const FileHook hook = beforeMoving([&](const Path& destination) {
        const bool fails = destination.name() == "a.mov" || destination.name() == "b.mov" ||
                           destination == pictures / "b.jpg";
        return fails ? EIO : 0;
    });
    EXPECT_THAT(deletedIn(deleteApproved()), ElementsAre("b.jpg", "c.jpg"));
    EXPECT_THAT(libraryFiles(), ElementsAre(Key("a.jpg"), Key("a.mov"), Key("b.mov")));
    EXPECT_TRUE(everyFile() == originals);
}

TEST_F(LiveDeletion, ADeletionCutShortByAKillIsReconciledTruthfully) {
    const auto deleteUntilKilled = [&] {
        const FileHook hook = beforeMoving(
            [](const Path& destination) { return destination.name() == "b.mov" ? std::raise(SIGKILL) : 0; });
        deleteApproved();
    };
    EXPECT_EXIT(deleteUntilKilled(), testing::KilledBySignal(SIGKILL), "");

    const auto existing =
        services.library->existingAssetIDs(CleanupReconciler::pendingIntents(services.journal));
    const auto reports = CleanupReconciler::reconcile(services.journal, existing, currentDate());
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_THAT(deletedIn(reports[0]), ElementsAre("a.jpg", "b.jpg"));
    EXPECT_EQ(reports[0].count(CleanupResult::failed), 1);
    EXPECT_THAT(namesOf(load()), ElementsAre("b.mov", "c.jpg"));
    EXPECT_TRUE(everyFile() == originals);
}

TEST_F(LiveDeletion, PurgesAfterThirtyDaysWhatItRecordedAndNothingElse) {
    approved.resize(1);
    deleteApproved();
    writeFile(recentlyDeleted / "files/unrecorded.jpg", "mine");
    writeFile(recentlyDeleted / "files/came later.jpg", "mine");
    writeFile(recentlyDeleted / "info/came later.jpg.trashinfo",
              "[Trash Info]\nPath=came%20later.jpg\nDeletionDate=2020-01-01T00:00:00\n");
    writeFile(recentlyDeleted / "files/album/a.jpg", "mine");
    writeFile(recentlyDeleted / "info/album.trashinfo", contentOf(recentlyDeleted / "info/a.jpg.trashinfo"));

    const Date due = currentDate() + RecentlyDeleted::keptFor;
    load();
    RecentlyDeleted(pictures).purge(due - std::chrono::hours(1));
    EXPECT_EQ(recentlyDeletedFiles().size(), 5U);
    RecentlyDeleted(pictures).purge(due);
    EXPECT_THAT(recentlyDeletedFiles(),
                ElementsAre(Key("album/a.jpg"), Key("came later.jpg"), Key("unrecorded.jpg")));
    EXPECT_EQ(libraryFiles().size(), 4U);
}

TEST_F(LiveDeletion, AFolderSwappedForALinkWhileMovingOrPurgingLeavesWhatTheLinkLeadsTo) {
    writeLivePhoto("album/d", 3);
    for (const char* name : {"d.jpg", "d.mov", "a.jpg"})
        writeFile(home / "private" / name, "private");
    load();
    approved = {asset("album/d.jpg")};
    {
        const SwapForLink swap(FileOperation::move, pictures / "album", home / "private", recentlyDeleted);
        EXPECT_THAT(deletedIn(deleteApproved()), ElementsAre("album/d.jpg"));
        EXPECT_TRUE(swap.isSwapped());
    }
    EXPECT_THAT(recentlyDeletedFiles(), ElementsAre(Key("d.jpg"), Key("d.mov")));
    approved = {asset("a.jpg")};
    deleteApproved();
    const std::size_t due = recentlyDeletedFiles().size();
    {
        const SwapForLink swap(FileOperation::remove, recentlyDeleted / "files", home / "private",
                               recentlyDeleted);
        RecentlyDeleted(pictures).purge(currentDate() + 2 * RecentlyDeleted::keptFor);
        EXPECT_TRUE(swap.isSwapped());
    }
    // The deletion under way went on in the folder that was opened; the next entries met the link.
    EXPECT_EQ(filesBelow(recentlyDeleted / "files.moved").size(), due - 1);
    EXPECT_THAT(filesBelow(home / "private"),
                ElementsAre(Pair("a.jpg", "private"), Pair("d.jpg", "private"), Pair("d.mov", "private")));
}

TEST_F(LiveDeletion, ARaceOfLinkSwapsMovesNothingFromWhereTheLinkLeads) {
    constexpr int photoCount = 1000;
    const std::string photo = contentOf(pictures / "a.jpg");
    std::vector<PhotoAssetID> ids;
    for (int i = 0; i < photoCount; ++i) {
        const std::string name = std::to_string(i) + ".jpg";
        write("album/" + name, photo);
        writeFile(home / "private" / name, "private");
        ids.push_back({"album/" + name});
    }
    // Each round asks for what is left: a round whose listing met the link finds nothing.
    for (int round = 0; round < 10; ++round) {
        approved = services.library->assets(ids, {});
        const LinkSwapper swapper(pictures / "album", home / "private", std::chrono::microseconds(1));
        deleteApproved();
    }
    const Files elsewhere = filesBelow(home / "private");
    EXPECT_EQ(elsewhere.size(), photoCount);
    EXPECT_TRUE(std::ranges::all_of(elsewhere, [](const auto& file) { return file.second == "private"; }));
    const Files moved = recentlyDeletedFiles();
    EXPECT_TRUE(std::ranges::all_of(moved, [&](const auto& file) { return file.second == photo; }));
    EXPECT_EQ(moved.size() + filesBelow(pictures / "album").size(), photoCount);
}

TEST_F(LiveDeletion, NeitherFillsNorPurgesAFolderThatALinkLeadsTo) {
    const TrashFolder trash = Trash(home.places()).homeFolder();
    trash.put(home.write("letter.txt"));
    home.makeLink(recentlyDeleted.relativeTo(home.path()), trash.files().parent());

    EXPECT_THAT(deletedIn(deleteApproved()), IsEmpty());
    RecentlyDeleted(pictures).purge(currentDate() + 2 * RecentlyDeleted::keptFor);
    EXPECT_THAT(filesBelow(trash.files()), ElementsAre(Key("letter.txt")));
}

} // namespace
} // namespace pebblenix::test
