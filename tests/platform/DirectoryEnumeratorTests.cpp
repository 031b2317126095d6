#include "platform/DirectoryEnumerator.h"
#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "support/Privileges.h"
#include "support/TemporaryHome.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>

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
        paths.push_back(listing.path());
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

TEST(DirectoryEnumerator, ReadsOnlyTheFolderThatWasListedWhateverTookItsPlace) {
    struct Case {
        const char* swapped;
        const char* target;
        std::vector<std::string> childEntries;
        bool isRefused;
    };
    const Case cases[] = {
        // The parent moved away with the child, which is still read where it now is.
        {.swapped = "tree/parent", .target = "elsewhere", .childEntries = {"own"}, .isRefused = false},
        {.swapped = "tree/parent/child", .target = "elsewhere/child", .childEntries = {}, .isRefused = true},
    };
    for (const Case& test : cases) {
        const TemporaryHome home;
        home.write("tree/parent/child/own");
        home.write("elsewhere/child/secret");
        const FileHook swap([&](FileOperation, const Path& path) {
            if (path.name() == "child") {
                moveItem(home / test.swapped, home / "moved");
                home.makeLink(test.swapped, home / test.target);
            }
            return 0;
        });

        const DirectoryListing child = listingsOf(home / "tree").back();
        EXPECT_EQ(child.path(), home / "tree/parent/child") << test.swapped;
        EXPECT_EQ(child.error != 0, test.isRefused) << test.swapped;
        std::vector<std::string> names;
        for (const DirectoryEntry& entry : child.entries)
            names.push_back(entry.name);
        EXPECT_EQ(names, test.childEntries) << test.swapped;
    }
}

TEST(DirectoryEnumerator, EntersNoOtherMountEvenOfTheSameDevice) {
    const TemporaryHome home;
    home.write("source/file");
    const auto mount = PrivateMount::bind(home / "source", home.makeFolder("tree/bound"));
    if (!mount)
        GTEST_SKIP() << "Mounting needs privileges.";

    EXPECT_THAT(pathsOf(listingsOf(home / "tree")), ElementsAre(home / "tree"));
}

TEST(DirectoryEnumerator, ReadsATreeDeeperThanAPathCanBeLong) {
    const TemporaryHome home;
    const std::string name(20, 'd');
    Descriptor folder = openDirectory(home.path(), FollowLink::no);
    for (int depth = 0; depth < 3000; ++depth) {
        ASSERT_EQ(::mkdirat(folder.get(), name.c_str(), 0700), 0);
        folder = Descriptor(::openat(folder.get(), name.c_str(), O_RDONLY));
    }
    ASSERT_EQ(::mkdirat(folder.get(), "last", 0700), 0);

    const std::vector<DirectoryListing> listings = listingsOf(home.path());
    ASSERT_EQ(listings.size(), 3002U);
    EXPECT_GT(listings.back().path().string().size(), 60'000U);
    EXPECT_EQ(listings.back().path().name(), "last");
    EXPECT_TRUE(std::ranges::all_of(listings, [](const auto& listing) { return listing.error == 0; }));
}

TEST(DirectoryEnumerator, HoldsFewDescriptorsHoweverDeepTheTreeBranches) {
    const TemporaryHome home;
    // At each level the walk goes deeper first, through the folder listed first, while the others wait.
    Descriptor level = openDirectory(home.path(), FollowLink::no);
    for (int depth = 0; depth < 1000; ++depth) {
        for (const char* name : {"a", "b", "c"})
            ASSERT_EQ(::mkdirat(level.get(), name, 0700), 0);
        const std::string first = listDirectory(level, home.path()).front();
        level = Descriptor(::openat(level.get(), first.c_str(), O_RDONLY));
    }
    const auto openDescriptors = [] {
        return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd"));
    };
    const auto before = openDescriptors();
    std::atomic<std::ptrdiff_t> most = 0;
    const FileHook count([&](FileOperation, const Path&) {
        const auto open = openDescriptors();
        for (auto seen = most.load(); open > seen && !most.compare_exchange_weak(seen, open);) {
        }
        return 0;
    });

    EXPECT_EQ(listingsOf(home.path()).size(), 3001U);
    // The walk's own, those being read on each reader, and this count's.
    EXPECT_LT(most - before, 80);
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
