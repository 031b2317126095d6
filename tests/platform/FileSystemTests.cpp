#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "platform/HeldItem.h"
#include "platform/StoredJson.h"
#include "platform/UserDefaults.h"
#include "support/LinkSwap.h"
#include "support/Privileges.h"
#include "support/Processes.h"
#include "support/TemporaryHome.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace pebblenix::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(RemoveItem, LeavesWhatALinkInsidePointsTo) {
    const TemporaryHome home;
    home.write("precious/file", "keep");
    home.write("doomed/deep/file");
    home.makeLink("doomed/deep/link", home / "precious");
    home.makeLink("direct", home / "precious");

    removeItem(home / "doomed");
    removeItem(home / "direct");

    EXPECT_THAT(listDirectory(home.path()), ElementsAre("precious"));
    EXPECT_THROW(removeItem(home / "doomed"), FileError);
    EXPECT_THROW(removeItem(home / "precious/.."), FileError);
    EXPECT_THAT(filesBelow(home.path()), ElementsAre(Pair("precious/file", "keep")));
}

TEST(RemoveItem, EntersNoOtherMount) {
    const TemporaryHome home;
    home.write("precious/file", "keep");
    home.write("doomed/file");
    const auto mount = PrivateMount::bind(home / "precious", home.makeFolder("doomed/mounted"));
    if (!mount)
        GTEST_SKIP() << "cannot mount";

    EXPECT_THROW(removeItem(home / "doomed"), FileError);
    EXPECT_THROW(removeItem(home / "doomed/mounted"), FileError);

    EXPECT_FALSE(itemExists(home / "doomed/file"));
    EXPECT_EQ(contentOf(home / "precious/file"), "keep");
}

TEST(RemoveItem, RemovesWhatItCanAndThenFails) {
    const TemporaryHome home;
    for (const char* file : {"doomed/a", "doomed/locked/b", "doomed/z"})
        home.write(file);
    ::chmod((home / "doomed/locked").c_str(), 0500);
    const EnforcedPermissions enforced;

    EXPECT_THROW(removeItem(home / "doomed"), FileError);
    EXPECT_THAT(filesBelow(home.path()), ElementsAre(Pair("doomed/locked/b", "content")));
}

TEST(RemoveItem, RemovesATreeDeeperThanAnyPathCanName) {
    const TemporaryHome home;
    Descriptor folder = openDirectory(home.makeFolder("deep"), FollowLink::no);
    for (int depth = 0; depth < 3000; ++depth) {
        ASSERT_EQ(::mkdirat(folder.get(), "dd", 0700), 0);
        folder = Descriptor(::openat(folder.get(), "dd", O_DIRECTORY));
    }
    removeItem(home / "deep");
    EXPECT_FALSE(itemExists(home / "deep"));
}

TEST(HeldItem, IsReachedWithoutALinkBelowItsRoot) {
    const TemporaryHome home;
    home.write("root/real/file");
    home.makeLink("root/link", home / "root/real");
    home.makeLink("root/real/last", home / "root/real");
    const Path root = home.makeLink("through", home / "root");

    for (const auto open : {openFolderWithoutLinks, openFolderStepByStep}) {
        EXPECT_TRUE(open(home / "root/real"));
        for (const char* folder : {"root/link", "root/real/last", "root/link/last", "through/real"})
            EXPECT_THROW(open(home / folder), FileError) << folder;
        EXPECT_THROW(open(home / "root/link/../real"), FileError);
        EXPECT_THROW(open(Path("relative")), FileError);
    }

    // The root may be reached through a link, and is resolved; nothing below it may be.
    const HeldItem held = HeldItem::below(root, root / "real/file");
    EXPECT_EQ(held.folderPath(), home / "root/real");
    EXPECT_EQ(held.path(), root / "real/file");
    EXPECT_TRUE(held.status().isRegular());
    EXPECT_THROW(HeldItem::below(root, root / "link/file"), FileError);
    EXPECT_THROW(HeldItem::below(root, home / "elsewhere/file"), FileError);
}

TEST(HeldItem, ActsOnWhatItHeldWhenItsFolderBecomesALink) {
    for (const bool isFolder : {false, true}) {
        const TemporaryHome home;
        const std::string name = isFolder ? "item/inner" : "item";
        home.write("private/" + name, "private");
        home.write("shared/dir/" + name, "own");
        const HeldItem held = HeldItem::below(home / "shared", home / "shared/dir/item");
        const HeldItem destination = HeldItem::below(home / "shared", home / "shared/moved");
        const auto before = filesBelow(home / "private");

        {
            const SwapForLink swap(FileOperation::move, home / "shared/dir", home / "private");
            held.moveTo(destination);
            EXPECT_TRUE(swap.isSwapped());
        }
        EXPECT_EQ(contentOf(home / ("shared/moved" + name.substr(4))), "own");
        ::unlink((home / "shared/dir").c_str());
        ::rename((home / "shared/dir.moved").c_str(), (home / "shared/dir").c_str());

        destination.moveTo(held);
        {
            const SwapForLink swap(FileOperation::remove, home / "shared/dir", home / "private");
            held.remove(held.status().id);
            EXPECT_TRUE(swap.isSwapped());
        }
        EXPECT_FALSE(itemExists(home / "shared/dir.moved/item"));
        EXPECT_EQ(filesBelow(home / "private"), before);
    }
}

TEST(HeldItem, RemovesOnlyTheFileItWasToldOf) {
    const TemporaryHome home;
    const HeldItem held = HeldItem::inOwnFolder(home.write("folder/item", "first"));
    const FileID first = held.status().id;
    ::unlink(held.path().c_str());
    home.write("folder/item", "second");

    EXPECT_THROW(held.remove(first), FileError);
    EXPECT_EQ(contentOf(held.path()), "second");
}

TEST(MoveItem, NeverOverwrites) {
    const TemporaryHome home;
    EXPECT_THROW(moveItem(home.write("a", "first"), home.write("b", "second")), FileError);
    EXPECT_THAT(filesBelow(home.path()), ElementsAre(Pair("a", "first"), Pair("b", "second")));
}

TEST(ReadFile, RefusesAFifoAndAFileBeyondTheLimit) {
    const TemporaryHome home;
    ::mkfifo((home / "fifo").c_str(), 0600);
    EXPECT_THROW(readFile(home / "fifo", 10), FileError);
    EXPECT_EQ(readFile(home.write("five", "12345"), 5), "12345");
    EXPECT_THROW(readFile(home / "five", 4), FileError);
    EXPECT_THROW(readFile(Path("/proc/self/status"), 4), FileError);
}

TEST(WriteFileAtomically, KeepsTheOldContentWhenAnyStepFails) {
    const TemporaryHome home;
    const Path file = home.write("stored", "old");
    for (const auto step :
         {FileOperation::create, FileOperation::write, FileOperation::sync, FileOperation::move}) {
        const FileHook hook(
            [&](FileOperation operation, const Path&) { return operation == step ? ENOSPC : 0; });
        EXPECT_THROW(writeFileAtomically(file, "new"), FileError);
        EXPECT_THAT(filesBelow(home.path()), ElementsAre(Pair("stored", "old")));
    }
}

TEST(StoredJson, CarriesAnyBytesAndLeavesOrdinaryNamesReadable) {
    EXPECT_EQ(encodeJson({{"b", "/사진/50% \"a\""}, {"a", 1}}), R"({"a":1,"b":"\/사진\/50% \"a\""})");
    for (const std::string& bytes : {std::string("\xFF\xC3(\xED\xA0\x80\t\n"),
                                     std::string("\0"
                                                 "41\0",
                                                 4),
                                     noise(4096, 1)}) {
        const Json value{{bytes, Json::array({bytes})}};
        EXPECT_EQ(parseJson(encodeJson(value, JsonStyle::pretty)), value);
    }
}

TEST(StoredJson, RefusesDamagedAndBottomlessText) {
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string(100'000, '[') + std::string(100'000, ']')})
        EXPECT_FALSE(parseJson(text));
}

TEST(UserDefaults, ReadsDamageAndWrongTypesAsUnset) {
    const TemporaryHome home;
    const UserDefaults defaults(writeFile(home.places().defaultsFile(), "[damaged"));
    EXPECT_EQ(defaults.boolean("flag"), std::nullopt);

    ASSERT_TRUE(defaults.setBoolean("flag", true));
    ASSERT_TRUE(defaults.setStringList("folders", {"/a", "/\xFF"}));

    EXPECT_EQ(defaults.boolean("flag"), true);
    EXPECT_THAT(defaults.stringList("folders").value(), ElementsAre("/a", "/\xFF"));
    EXPECT_EQ(defaults.boolean("folders"), std::nullopt);
    EXPECT_EQ(defaults.stringList("flag"), std::nullopt);
    EXPECT_FALSE(UserDefaults(home.write("file") / "below").setBoolean("flag", true));
}

TEST(UserDefaults, AreReadOnceAndAgainOnlyWhenTheFileChanged) {
    const TemporaryHome home;
    const Path file = home.places().defaultsFile();
    const UserDefaults defaults(file);
    ASSERT_TRUE(defaults.setBoolean("flag", true));

    int reads = 0;
    const FileHook counter([&](FileOperation operation, const Path& path) {
        reads += operation == FileOperation::read && path == file;
        return 0;
    });
    for (int lookup = 0; lookup < 10; ++lookup)
        EXPECT_EQ(defaults.boolean("flag"), true);
    EXPECT_EQ(reads, 0);

    // Another window's copy, with a cache of its own.
    ASSERT_TRUE(UserDefaults(file).setBoolean("flag", false));
    const int readsOfTheChange = reads;
    EXPECT_EQ(defaults.boolean("flag"), false);
    EXPECT_EQ(defaults.boolean("flag"), false);
    EXPECT_EQ(reads, readsOfTheChange + 1);

    // Of the same size, and written within one tick of the clock.
    ASSERT_TRUE(UserDefaults(file).setBoolean("flag", true));
    EXPECT_EQ(defaults.boolean("flag"), true);
}

TEST(UserDefaults, KeepEveryChangeOfTwoProcessesChangingThemAtOnce) {
    const TemporaryHome home;
    const Path file = home.places().defaultsFile();
    constexpr int changesEach = 100;
    const auto keyOf = [](int process, int change) { return fmt::format("{}-{}", process, change); };

    EXPECT_TRUE(succeedsInTwoProcesses([&](int process) {
        const UserDefaults defaults(file);
        bool isStored = true;
        for (int change = 0; change < changesEach; ++change) {
            isStored &= defaults.setBoolean(keyOf(process, change), true);
            isStored &= defaults.changeStringList("both", [&](std::vector<std::string>& list) {
                list.push_back(keyOf(process, change));
                return true;
            });
        }
        return isStored;
    }));

    const UserDefaults defaults(file);
    int kept = 0;
    for (int process = 0; process < 2; ++process)
        for (int change = 0; change < changesEach; ++change)
            kept += defaults.boolean(keyOf(process, change)) == true;
    EXPECT_EQ(kept, 2 * changesEach);
    EXPECT_EQ(defaults.stringList("both").value_or(std::vector<std::string>()).size(), 2U * changesEach);
}

TEST(Places, FollowTheEnvironmentAndTheDesktopsUserFolders) {
    const TemporaryHome home;
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    ::unsetenv("XDG_PICTURES_DIR");

    home.write(".config/user-dirs.dirs", "# comment\nXDG_PICTURES_DIR=\"$HOME/사진\"\n");
    EXPECT_EQ(Places::fromEnvironment().trashRoot(), home / "data/Trash/files");
    EXPECT_EQ(Places::fromEnvironment().configHome, home / ".config");
    EXPECT_EQ(Places::fromEnvironment().cacheHome, home / "cache");
    EXPECT_EQ(Places::fromEnvironment().pictures, home / "사진");

    home.write(".config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/\"\n");
    EXPECT_EQ(Places::fromEnvironment().pictures, home / "Pictures");
}

} // namespace
} // namespace pebblenix::test
