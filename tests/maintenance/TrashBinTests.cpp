#include "core/trash/TrashExecutor.h"
#include "core/trash/TrashRunLog.h"
#include "maintenance/TrashBin.h"
#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "support/LinkSwap.h"
#include "support/Privileges.h"
#include "support/TemporaryHome.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace pebblenix::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Pair;

class TrashBinTest : public testing::Test {
protected:
    TrashRunReport trashByPebblenix(const Path& url, std::int64_t bytes = 10) const {
        const TrashExecutor executor{.trasher = std::make_shared<SystemTrasher>(bin.trash),
                                     .policy = {.allowedRoots = {home.root()}},
                                     .logDirectory = bin.logDirectory};
        return executor.execute(
            {.items = {{.url = url, .bytes = bytes, .fingerprint = FileFingerprint::capture(url)}}}, true);
    }

    std::vector<std::string> reasonsOfDeleting(const std::vector<TrashedItem>& items) const {
        std::vector<std::string> reasons;
        bin.deletePermanently(items, [&](const TrashProgress& progress) {
            for (const TrashRecord& record : progress.finished)
                reasons.push_back(record.outcome.reason);
        });
        return reasons;
    }

    TemporaryHome home;
    TrashBin bin{home.places()};
    Path files = home.places().trashRoot();
};

TEST_F(TrashBinTest, DeletesWhatPebblenixMovedAndLeavesTheRest) {
    home.write("kept/file", "behind a link");
    trashByPebblenix(home.makeLink("ours/link", home / "kept").parent(), INT64_MAX);
    trashByPebblenix(home.write("second"), INT64_MAX);
    const Path foreign = bin.trash.put(home.write(".theirs", "another program's"));

    const TrashBinSnapshot snapshot = bin.snapshot();
    EXPECT_EQ(snapshot.movedBytes(), INT64_MAX);
    EXPECT_EQ(snapshot.wholeCount, 3);
    EXPECT_GE(snapshot.wholeBytes, 2 * fileStatus(foreign).allocatedSize);

    EXPECT_EQ(bin.deletePermanently(snapshot.moved).deleted, 2);
    EXPECT_THAT(filesBelow(files), ElementsAre(Pair(".theirs", "another program's")));
    EXPECT_THAT(listDirectory(files.parent() / "info"), ElementsAre(".theirs.trashinfo"));
    EXPECT_EQ(contentOf(home / "kept/file"), "behind a link");
    EXPECT_TRUE(bin.movedItems().empty());
}

// Another folder holds files of the same names as the Trash's entries.
TEST_F(TrashBinTest, TheTrashSwappedForALinkWhileDeletingLeavesWhatTheLinkLeadsTo) {
    for (int i = 0; i < 1000; ++i) {
        home.write("Documents/" + std::to_string(i), "private");
        bin.trash.put(home.write("doomed/" + std::to_string(i)));
    }
    home.write("Documents/ours", "private");
    trashByPebblenix(home.write("ours"));
    const auto documents = filesBelow(home / "Documents");
    {
        const SwapForLink swap(FileOperation::remove, files, home / "Documents", files);
        EXPECT_EQ(bin.deletePermanently(bin.movedItems()).deleted, 1);
        EXPECT_TRUE(swap.isSwapped());
    }
    const Path movedAside(files.string() + ".moved");
    EXPECT_FALSE(itemExists(movedAside / "ours"));
    removeItem(files);
    moveItem(movedAside, files);
    {
        const LinkSwapper swapper(files, home / "Documents");
        for (int attempt = 0; attempt < 5; ++attempt)
            bin.emptyTrash();
    }
    EXPECT_FALSE(bin.emptyTrash());
    EXPECT_EQ(filesBelow(home / "Documents"), documents);
    EXPECT_THAT(bin.trash.homeFolder().entries(), testing::IsEmpty());
}

TEST_F(TrashBinTest, AForgedJournalReachesNothingOutsideTheTrash) {
    const Path victim = home.write("Documents/x", "precious");
    TrashRunReport run = trashByPebblenix(home.write("x"));
    const TrashEntryStamp stamp = bin.movedItems().at(0).stamp;
    const Path viaLink = home.makeLink(".Trashes/link", victim.parent()) / "x";
    home.makeLink(".local/share/Trash/files/door", victim.parent());

    for (const Path& forged :
         {viaLink, files / "../../../../Documents/x", files / "door/x", files / "..", victim}) {
        run.records.front().trashedTo = forged;
        TrashRunLog::save(run, bin.logDirectory);
        EXPECT_TRUE(bin.movedItems().empty()) << forged.string();
        EXPECT_THAT(reasonsOfDeleting({{.url = forged, .stamp = stamp}}),
                    ElementsAre("휴지통 안의 항목이 아니라 건너뜁니다."));
    }
    EXPECT_EQ(contentOf(victim), "precious");
}

TEST_F(TrashBinTest, AnOlderJournalDoesNotHideALaterItemOfTheSameName) {
    TrashRunReport later = trashByPebblenix(home.write("name"), 7);
    TrashRunReport older = later;
    older.id = Uuid();
    older.records.front().original = home / "elsewhere/name";
    older.records.front().bytes = 1;
    TrashRunLog::save(older, bin.logDirectory);
    later.id = Uuid::random();
    TrashRunLog::save(later, bin.logDirectory);

    EXPECT_THAT(bin.movedItems(), ElementsAre(Field(&TrashedItem::bytes, 7)));
}

TEST_F(TrashBinTest, SparesAnEntryThatTookTheNameAfterTheListing) {
    trashByPebblenix(home.write("name", "ours"));
    const auto listed = bin.movedItems();
    bin.trash.homeFolder().restore("name", HeldItem::inOwnFolder(home / "restored"));
    EXPECT_THAT(reasonsOfDeleting(listed), ElementsAre("이미 휴지통에 없습니다."));

    ASSERT_EQ(bin.trash.put(home.write("other/name", "theirs")), listed.at(0).url);
    EXPECT_TRUE(bin.movedItems().empty());
    EXPECT_THAT(reasonsOfDeleting(listed), ElementsAre("이미 휴지통에 없습니다."));
    EXPECT_EQ(contentOf(files / "name"), "theirs");
}

TEST_F(TrashBinTest, KnowsItsItemsOnAnotherVolumeWithoutCountingThatTrash) {
    const Path disk = home.makeFolder("disk");
    const auto mount = PrivateMount::volume(disk);
    if (!mount)
        GTEST_SKIP() << "Mounting needs privileges.";
    trashByPebblenix(home.write("disk/file"));

    const TrashBinSnapshot snapshot = bin.snapshot();
    EXPECT_EQ(snapshot.wholeCount, 0);
    EXPECT_EQ(bin.deletePermanently(snapshot.moved).deleted, 1);
    EXPECT_TRUE(filesBelow(disk).empty());
}

TEST_F(TrashBinTest, AMissingTrashIsEmptyAndAnUnreadableOrLinkedOneUnknown) {
    EXPECT_EQ(bin.wholeTrashTotals(), TrashTotals());
    EXPECT_FALSE(bin.emptyTrash());

    bin.trash.put(home.write("file"));
    ::chmod(files.c_str(), 0);
    {
        const EnforcedPermissions permissions;
        EXPECT_EQ(bin.snapshot(), TrashBinSnapshot());
    }

    ::chmod(files.c_str(), 0700);
    removeItem(files.parent());
    home.write("Documents/files/letter", "kept");
    home.makeLink(files.parent().relativeTo(home.path()), home / "Documents");
    EXPECT_EQ(bin.snapshot(), TrashBinSnapshot());
    EXPECT_TRUE(bin.emptyTrash());
    EXPECT_EQ(contentOf(home / "Documents/files/letter"), "kept");
}

TEST_F(TrashBinTest, SaysSoWhenSomethingRemains) {
    trashByPebblenix(home.write("stuck"));
    bin.trash.put(home.write("folder/file").parent());
    {
        const FileHook hook([&](FileOperation operation, const Path& path) {
            return operation == FileOperation::remove && path == files / "stuck" ? EPERM : 0;
        });
        EXPECT_EQ(bin.deletePermanently(bin.movedItems()).failed, 1);
        EXPECT_THAT(bin.emptyTrash(), testing::Optional(testing::StartsWith("휴지통을 비우지 못했습니다.")));
        EXPECT_THAT(listDirectory(files), ElementsAre("stuck"));
    }
    EXPECT_FALSE(bin.emptyTrash());
    EXPECT_EQ(bin.wholeTrashTotals(), TrashTotals());
}

} // namespace
} // namespace pebblenix::test
