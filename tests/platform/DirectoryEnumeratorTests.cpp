#include "platform/DirectoryEnumerator.h"
#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "support/Privileges.h"
#include "support/TemporaryHome.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <condition_variable>

#include <fcntl.h>
#include <sys/stat.h>

namespace pebblenix::test {
namespace {

using testing::ElementsAre;

std::vector<DirectoryListing> listingsOf(const Path& root, EnumerationOptions options = {}) {
    std::vector<DirectoryListing> listings;
    DirectoryEnumerator enumerator(root, std::move(options));
    while (auto listing = enumerator.next())
        listings.push_back(std::move(*listing));
    return listings;
}

std::vector<Path> pathsOf(const std::vector<DirectoryListing>& listings) {
    std::vector<Path> paths;
    for (const DirectoryListing& listing : listings)
        paths.push_back(listing.path);
    return paths;
}

void appendDepthFirst(std::vector<Path>& order, const Path& folder) {
    order.push_back(folder);
    for (const std::string& name : listDirectory(folder))
        appendDepthFirst(order, folder / name);
}

TEST(DirectoryEnumerator, DeliversDepthFirstHoweverTheReadsFinish) {
    const TemporaryHome home;
    for (int i = 0; i < 600; ++i)
        home.makeFolder(fmt::format("{}/{}/{}", i % 3, i % 20, i));
    std::vector<Path> expected;
    appendDepthFirst(expected, home.path());

    EXPECT_EQ(pathsOf(listingsOf(home.path())), expected);
}

TEST(DirectoryEnumerator, ReadsSeveralFoldersOfOneBranchAtOnce) {
    const TemporaryHome home;
    home.makeFolder("only/a");
    home.makeFolder("only/b");
    std::mutex mutex;
    std::condition_variable arrived;
    int readers = 0;
    const FileHook meet([&](FileOperation, const Path& path) {
        std::unique_lock lock(mutex);
        if (path.parent() == home / "only") {
            ++readers;
            arrived.notify_all();
            EXPECT_TRUE(arrived.wait_for(lock, std::chrono::seconds(60), [&] { return readers == 2; }));
        }
        return 0;
    });

    EXPECT_EQ(listingsOf(home.path()).size(), 4U);
}

TEST(DirectoryEnumerator, NeverOpensWhatTheCallerSkipsNorFollowsALink) {
    const TemporaryHome home;
    home.write("tree/skipped/inner/file");
    home.makeFolder("tree/kept");
    home.makeLink("tree/kept/loop", home / "tree");
    const Path root = home.makeLink("root", home / "tree");
    std::atomic<int> opened = 0;
    const FileHook count([&](FileOperation, const Path& path) {
        opened += path.liesIn(root / "skipped");
        return 0;
    });

    const auto isKept = [](const DirectoryListing&, const DirectoryEntry& folder) {
        return folder.name != "skipped";
    };
    EXPECT_THAT(pathsOf(listingsOf(root, {.shouldEnter = isKept})), ElementsAre(root, root / "kept"));
    EXPECT_EQ(opened, 0);
}

TEST(DirectoryEnumerator, RefusesAFolderWhoseParentBecameALinkMeanwhile) {
    const TemporaryHome home;
    home.makeFolder("tree/parent/child");
    home.write("elsewhere/child/secret");
    const FileHook swap([&](FileOperation, const Path& path) {
        if (path.name() == "child") {
            moveItem(home / "tree/parent", home / "moved");
            home.makeLink("tree/parent", home / "elsewhere");
        }
        return 0;
    });

    const DirectoryListing child = listingsOf(home / "tree").back();
    EXPECT_EQ(child.path, home / "tree/parent/child");
    EXPECT_NE(child.error, 0);
    EXPECT_TRUE(child.entries.empty());
}

TEST(DirectoryEnumerator, EntersNoOtherMountEvenOfTheSameDevice) {
    const TemporaryHome home;
    home.write("source/file");
    const auto mount = PrivateMount::bind(home / "source", home.makeFolder("tree/bound"));
    if (!mount)
        GTEST_SKIP() << "Mounting needs privileges.";

    EXPECT_THAT(pathsOf(listingsOf(home / "tree")), ElementsAre(home / "tree"));
}

TEST(DirectoryEnumerator, EndsATreeTooDeepForAPathWithAnError) {
    const TemporaryHome home;
    const std::string name(40, 'd');
    Descriptor folder = openDirectory(home.path(), FollowLink::no);
    for (int depth = 0; depth < 120; ++depth) {
        ASSERT_EQ(::mkdirat(folder.get(), name.c_str(), 0700), 0);
        folder = Descriptor(::openat(folder.get(), name.c_str(), O_RDONLY));
    }

    EXPECT_EQ(listingsOf(home.path()).back().error, ENAMETOOLONG);
}

TEST(DirectoryEnumerator, CanBeStoppedOrDroppedInMidWalk) {
    const TemporaryHome home;
    for (int i = 0; i < 400; ++i)
        home.makeFolder(fmt::format("{}/{}", i % 20, i));
    for (int round = 0; round < 20; ++round) {
        std::stop_source stop;
        DirectoryEnumerator enumerator(home.path(), {.stop = stop.get_token()});
        for (int i = 0; i <= round; ++i)
            ASSERT_TRUE(enumerator.next());
        if (round % 2 == 0) {
            stop.request_stop();
            EXPECT_FALSE(enumerator.next());
        }
    }
}

} // namespace
} // namespace pebblenix::test
