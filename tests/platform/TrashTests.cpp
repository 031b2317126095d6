#include "platform/FileSystem.h"
#include "platform/HeldItem.h"
#include "platform/Trash.h"
#include "support/FileGate.h"
#include "support/Privileges.h"
#include "support/TemporaryHome.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

#include <sys/stat.h>

namespace pebblenix::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class TrashTest : public testing::Test {
protected:
    TemporaryHome home;
    Trash trash{home.places()};
};

TEST_F(TrashTest, AnotherClientListsAndRestoresItsEntries) {
    // Decomposed Korean, a line break and a folder; the client cannot give back a name that is not UTF-8.
    for (const Path& item : {home.write("문서/50% 할인.txt", "coupon"), home.write("\u1112\u1161\u11AB.txt"),
                             home.write("two\nlines"), home.write("폴더/안/file").parent().parent()}) {
        const auto before = filesBelow(home.path());
        trash.put(item);

        EXPECT_THAT(home.runTrashClient("trash-list"), HasSubstr(item.string()));
        home.runTrashClient("echo 0 | trash-restore");

        EXPECT_EQ(filesBelow(home.path()), before) << item.string();
        EXPECT_THAT(filesBelow(home.places().dataHome), IsEmpty());
    }
}

TEST_F(TrashTest, KeepsEveryItemOfOneNameAndFitsTheLongestName) {
    writeFile(home.places().trashRoot() / "a.txt", "entry without a record");
    std::string longest;
    for (int i = 0; i < 85; ++i)
        longest += "가";

    for (const std::string& name : {std::string("a.txt"), longest}) {
        for (int copy = 0; copy < 25; ++copy) {
            const Path entry = trash.put(home.write(name, std::to_string(copy)));
            EXPECT_EQ(contentOf(entry), std::to_string(copy));
            EXPECT_EQ(trash.homeFolder().info(entry.name()).value().original, home / name);
        }
    }
    EXPECT_EQ(listDirectory(home.places().trashRoot()).size(), 51U);
    EXPECT_EQ(contentOf(home.places().trashRoot() / "a.txt"), "entry without a record");
}

TEST_F(TrashTest, LeavesNoRecordOfAFailedMove) {
    const Path file = home.write("locked/file");
    ::chmod(file.parent().c_str(), 0500);
    const EnforcedPermissions enforced;

    EXPECT_THROW(trash.put(file), FileError);
    EXPECT_THAT(filesBelow(home.places().dataHome), IsEmpty());
}

TEST_F(TrashTest, UsesTheTrashOfTheItemsOwnVolume) {
    const Path disk = home.makeFolder("disk");
    const auto mount = PrivateMount::volume(disk);
    if (!mount)
        GTEST_SKIP() << "cannot mount";
    const Path own = disk / fmt::format(".Trash-{}", ::geteuid());

    home.makeLink(own.relativeTo(home.path()), home.makeFolder("disk/elsewhere"));
    home.makeFolder("disk/.Trash");
    EXPECT_THROW(trash.put(home.write("disk/a/file", "stays")), FileError);
    EXPECT_EQ(contentOf(disk / "a/file"), "stays");

    removeItem(own);
    const Path entry = trash.put(disk / "a/file");
    EXPECT_EQ(entry, own / "files/file");
    EXPECT_THAT(contentOf(own / "info/file.trashinfo"), HasSubstr("\nPath=a/file\n"));
    EXPECT_EQ(trash.folderHolding(entry).value().info("file").value().original, disk / "a/file");

    ::chmod((disk / ".Trash").c_str(), 01777);
    EXPECT_EQ(trash.put(home.write("disk/other")), disk / fmt::format(".Trash/{}/files/other", ::geteuid()));

    // Another client sees both, and restores what came from below the folder that it runs in.
    EXPECT_THAT(home.runTrashClient("trash-list"),
                AllOf(HasSubstr((disk / "a/file").string()), HasSubstr((disk / "other").string())));
    home.runTrashClient("echo 0 | trash-restore; echo 0 | trash-restore", disk);
    EXPECT_THAT(filesBelow(disk), ElementsAre(Pair("a/file", "stays"), Pair("other", "content")));
}

TEST_F(TrashTest, KnowsItsEntriesByWhereTheyReallyLie) {
    const Path entry = trash.put(home.makeFolder("folder/inner").parent());
    const Path secret = home.write("private/secret");
    const std::string lookalike = fmt::format(".Trash-{}/files", ::geteuid());
    home.makeLink(lookalike, secret.parent());

    EXPECT_TRUE(trash.folderHolding(entry));
    for (const Path& outside : {entry / "inner", entry / "..", entry.parent() / "../../../../private/secret",
                                home / lookalike / "secret"})
        EXPECT_FALSE(trash.folderHolding(outside)) << outside.string();

    for (const Path& inside :
         {entry / "inner", home.makeLink("shortcut", entry), Path("/media/disk/.Trash-1000/files/a"),
          home / "Pictures/최근 삭제된 항목/files/a"})
        EXPECT_TRUE(trash.contains(inside)) << inside.string();
    EXPECT_FALSE(trash.contains(home / "Trash/.Trash-can"));
}

TEST_F(TrashTest, AFolderThatIsBeingDeletedIsNeverRestoredHollow) {
    home.write("folder/a");
    const Path entry = trash.put(home.write("folder/b").parent());
    FileGate gate(FileOperation::remove, entry, 1);
    auto deletion = std::async(std::launch::async, [&] { trash.homeFolder().remove("folder"); });
    while (!gate.isReached())
        std::this_thread::yield();

    auto undo = std::async(std::launch::async, [&] {
        trash.homeFolder().restore("folder", HeldItem::inOwnFolder(home / "folder"));
    });
    // Time enough to go through, should nothing hold it back.
    undo.wait_for(std::chrono::milliseconds(100));
    gate.open();

    EXPECT_THROW(undo.get(), FileError);
    EXPECT_FALSE(itemExists(home / "folder"));
}

TEST_F(TrashTest, NeverUsesAHomeTrashThatIsALinkOrAnotherUsers) {
    const Path root = home.places().trashRoot().parent();
    const Path documents = home / "Documents";
    for (const char* file : {"a", "a.trashinfo", "files/a", "info/a.trashinfo"})
        home.write(fmt::format("Documents/{}", file),
                   "[Trash Info]\nPath=/a\nDeletionDate=2020-01-01T00:00:00\n");
    const auto documentsBefore = filesBelow(documents);
    const std::string layout(root.relativeTo(home.path()));
    const std::vector<std::function<void()>> damages{
        [&] { home.makeLink(layout, documents); },
        [&] { home.makeLink(layout + "/files", documents); },
        [&] { home.makeLink(layout + "/info", documents); },
        [&] { ASSERT_EQ(::chown(home.makeFolder(layout + "/files").c_str(), 12345, 0), 0); },
    };

    for (std::size_t damage = 0; damage < damages.size(); ++damage) {
        damages[damage]();
        const Path item = home.write("item", "stays");
        const TrashFolder folder = trash.homeFolder();

        EXPECT_FALSE(folder.isUsable()) << damage;
        try {
            trash.put(item);
            ADD_FAILURE() << damage;
        } catch (const FileError& error) {
            EXPECT_EQ(error.code(), ENOTSUP) << damage;
        }
        EXPECT_THROW(folder.entries(), FileError) << damage;
        EXPECT_THROW(folder.removeAll(), FileError) << damage;
        EXPECT_THROW(folder.remove("a"), FileError) << damage;
        EXPECT_THROW(folder.restore("a", HeldItem::inOwnFolder(home / "restored")), FileError) << damage;
        EXPECT_FALSE(folder.info("a")) << damage;
        EXPECT_FALSE(trash.folderHolding(documents / "a")) << damage;
        EXPECT_EQ(contentOf(item), "stays") << damage;
        EXPECT_EQ(filesBelow(documents), documentsBefore) << damage;

        removeItem(root);
    }
}

TEST_F(TrashTest, EmptyingKeepsTheFoldersAndReportsWhatRemains) {
    EXPECT_NO_THROW(trash.homeFolder().removeAll());
    trash.put(home.write("plain"));
    const Path stubborn = trash.put(home.write("stubborn/locked/file").parent().parent());
    ::chmod((stubborn / "locked").c_str(), 0500);
    const EnforcedPermissions enforced;

    EXPECT_THROW(trash.homeFolder().removeAll(), FileError);
    EXPECT_FALSE(itemExists(home.places().trashRoot() / "plain"));
    EXPECT_TRUE(trash.homeFolder().info("stubborn"));

    ::chmod((stubborn / "locked").c_str(), 0700);
    trash.homeFolder().removeAll();
    EXPECT_THAT(filesBelow(home.places().dataHome), IsEmpty());
    EXPECT_TRUE(itemExists(home.places().trashRoot()));
}

} // namespace
} // namespace pebblenix::test
