#include "Scans.h"
#include "platform/Cancelled.h"
#include "platform/ChangeHistory.h"
#include "platform/FileSystem.h"
#include "scanner/FSEventsChangeFeed.h"
#include "scanner/StorageIndexStore.h"
#include "scanner/StorageIndexUpdater.h"
#include "support/Privileges.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <fcntl.h>

namespace pebblenix::test {
namespace {

using testing::ElementsAre;

/// Random changes below a root, of every kind that a refresh must notice.
class RandomChanges {
public:
    RandomChanges(const TemporaryHome& home, unsigned seed) : home_(home), random_(seed) {}

    void create() {
        const char* extensions[] = {".jpg", ".pdf", ".mp3", ""};
        Path folder = pick(foldersAndRoot());
        for (auto levels = random_() % 3; levels > 0; --levels)
            folder = folder / freshName();
        writeFile(folder / (freshName() + extensions[random_() % 4]), content());
    }

    void makeOne() {
        const std::vector<Path> files = all(std::filesystem::file_type::regular);
        if (files.size() < 10)
            return create();
        const Path file = pick(files);
        const Path folder = pick(foldersAndRoot());
        const Path other = pick(foldersAndRoot());
        const bool areApart = !folder.liesIn(other) && !other.liesIn(folder);
        switch (random_() % 9) {
        case 0: std::ofstream(file.string(), std::ios::app) << content(); break;
        case 1: removeItem(file); break;
        case 2: moveItem(file, folder / freshName()); break;
        case 3: areApart ? removeItem(folder) : create(); break;
        case 4: areApart ? moveItem(folder, other / freshName()) : create(); break;
        case 5: areApart ? swap(folder, other) : create(); break;
        case 6: areApart ? replaceByLink(folder) : create(); break;
        default: create();
        }
    }

private:
    std::string freshName() { return std::to_string(++names_); }
    std::string content() { return std::string(random_() % 30 == 0 ? 1'100'000 : random_() % 20'000, 'x'); }

    Path pick(std::vector<Path> paths) {
        std::ranges::sort(paths);
        return paths[random_() % paths.size()];
    }

    std::vector<Path> all(std::filesystem::file_type type) const {
        std::vector<Path> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home_.path().string())) {
            if (entry.symlink_status().type() == type)
                paths.emplace_back(entry.path().string());
        }
        return paths;
    }

    std::vector<Path> foldersAndRoot() const {
        std::vector<Path> folders = all(std::filesystem::file_type::directory);
        folders.push_back(home_.path());
        return folders;
    }

    void swap(const Path& a, const Path& b) const {
        moveItem(a, home_.root() / "aside");
        moveItem(b, a);
        moveItem(home_.root() / "aside", b);
    }

    void replaceByLink(const Path& folder) {
        const Path outside = home_.root() / freshName();
        moveItem(folder, outside);
        home_.makeLink(folder.relativeTo(home_.path()), outside);
    }

    const TemporaryHome& home_;
    std::mt19937 random_;
    int names_ = 0;
};

class Refresh : public testing::Test {
protected:
    void SetUp() override {
        if (!historyIdentity(roots_))
            GTEST_SKIP() << "The volume of the temporary folder has no identity.";
    }

    /// A position from which nothing done so far counts as a change.
    FileChangePosition quietPosition() const {
        const auto now = static_cast<std::uint64_t>(
            std::chrono::nanoseconds(std::chrono::system_clock::now().time_since_epoch()).count());
        while (currentHistoryMoment() <= now)
            std::this_thread::yield();
        return feed_.currentPosition(roots_).value();
    }

    void measure() {
        position_ = quietPosition();
        index_ = indexOf(home_.path());
    }

    void apply(const FileChanges& changes) {
        index_ = StorageIndexUpdater::update(index_, changes, Date()).value();
    }

    void refresh() {
        const FileChangePosition since = std::exchange(position_, quietPosition());
        apply(feed_.changes(since, roots_, {}).value());
    }

    void expectSameAsFreshScan() const {
        const StorageScanResult refreshed = index_.scanResult(1000, 1000, 1000);
        const StorageScanResult fresh = indexOf(home_.path()).scanResult(1000, 1000, 1000);
        EXPECT_EQ(refreshed.trees, fresh.trees);
        EXPECT_EQ(refreshed.breakdown.perCategory, fresh.breakdown.perCategory);
        EXPECT_EQ(refreshed.breakdown.skippedCount, fresh.breakdown.skippedCount);
        EXPECT_THAT(refreshed.largest, testing::UnorderedElementsAreArray(fresh.largest));
    }

    const TemporaryHome home_;
    const std::vector<Path> roots_{home_.path()};
    const FSEventsChangeFeed feed_;
    FileChangePosition position_;
    StorageIndex index_;
};

class RandomRefresh : public Refresh, public testing::WithParamInterface<unsigned> {};

TEST_P(RandomRefresh, GivesWhatAFreshScanGives) {
    RandomChanges changes(home_, GetParam());
    for (int i = 0; i < 80; ++i)
        changes.create();
    measure();
    for (int round = 0; round < 20 && !HasFailure(); ++round) {
        for (int i = 0; i <= round % 5; ++i)
            changes.makeOne();
        refresh();
        expectSameAsFreshScan();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomRefresh, testing::Values(1, 2, 3));

TEST_F(Refresh, HearsOnlyOfTheFoldersThatChanged) {
    for (const char* file :
         {"a/grown", "b/backdated", "c/same", "d/old/inner/file", "Library/CloudStorage/x/a"})
        home_.write(file);
    const FileChangePosition since = quietPosition();
    EXPECT_EQ(feed_.changes(since, roots_, {}), FileChanges());

    home_.write("a/grown", "longer content");
    const auto date = std::filesystem::last_write_time((home_ / "b/backdated").string());
    std::filesystem::last_write_time(home_.write("b/backdated", "CONTENT").string(), date);
    moveItem(home_ / "d/old", home_ / "d/new");
    home_.write("Library/CloudStorage/x/b");

    const FileChanges changes = feed_.changes(since, roots_, {}).value();
    EXPECT_THAT(changes.folders, ElementsAre(home_ / "a", home_ / "b", home_ / "d"));
    EXPECT_THAT(changes.recursive, ElementsAre(home_ / "d/new"));
}

TEST_F(Refresh, HasNoAnswerWhenInDoubt) {
    const FileChangePosition since = quietPosition();
    constexpr std::uint64_t anHour = 3'600'000'000'000;
    std::stop_source stopped;
    stopped.request_stop();

    EXPECT_FALSE(feed_.currentPosition({}));
    EXPECT_FALSE(feed_.changes(since, {}, {}));
    EXPECT_FALSE(feed_.changes({.eventID = since.eventID}, roots_, {}));
    EXPECT_FALSE(feed_.changes({.eventID = since.eventID, .volumeUUID = "another"}, roots_, {}));
    EXPECT_FALSE(
        feed_.changes({.eventID = since.eventID + anHour, .volumeUUID = since.volumeUUID}, roots_, {}));
    EXPECT_FALSE(FSEventsChangeFeed(0).changes(since, roots_, {}));
    EXPECT_FALSE(feed_.changes(since, roots_, stopped.get_token()));

    moveItem(home_.path(), home_.root() / "former");
    createDirectories(home_.path());
    EXPECT_FALSE(feed_.changes(since, roots_, {})) << "The root is another folder now.";
}

TEST_F(Refresh, LeavesCloudStorageUnread) {
    home_.write("Library/CloudStorage/drive/a");
    home_.write("Library/Mobile Documents/a");
    measure();

    apply({.folders = {home_ / "Library"}});
    expectSameAsFreshScan();
    apply({.folders = {home_ / "Library/CloudStorage/drive"},
           .recursive = {home_ / "Library/Mobile Documents"}});
    expectSameAsFreshScan();
}

TEST_F(Refresh, DropsFoldersThatAreNowReachedThroughALink) {
    for (const char* file : {"a/file", "b/inner/file", "a2/kept"})
        home_.write(file);
    measure();
    for (const char* folder : {"a", "b"}) {
        moveItem(home_ / folder, home_.root() / folder);
        home_.makeLink(folder, home_.root() / folder);
    }

    apply({.folders = {home_ / "a", home_ / "b/inner"}});
    expectSameAsFreshScan();
}

TEST_F(Refresh, CountsAnUnreadableFolderOnceAndOnlyWhileItIsOne) {
    const Path folder = home_.write("a/locked/inner/file").parent().parent();
    const EnforcedPermissions enforced;
    setPermissions(folder, 0);
    measure();

    for (const mode_t permissions : {0700, 0000, 0400, 0700}) {
        setPermissions(folder, permissions);
        refresh();
        expectSameAsFreshScan();
    }
}

TEST_F(Refresh, ReachesAChangedFolderThroughFoldersThatCanOnlyBeSearched) {
    const Path inner = home_.write("a/passage/inner/file").parent();
    measure();
    home_.write("a/passage/inner/large", std::string(1'100'000, 'x'));
    const EnforcedPermissions enforced;
    setPermissions(home_ / "a/passage", 0100);

    apply({.folders = {inner}});
    setPermissions(home_ / "a/passage", 0700);
    const FolderEntry& entry = entryOf(index_, inner);
    EXPECT_EQ(entry.skipped, 0);
    EXPECT_EQ(entry.usage.total().count, 2);
    ASSERT_EQ(entry.largeFiles.size(), 1U);
    EXPECT_EQ(entry.largeFiles[0].name, "large");
}

TEST_F(Refresh, ReadsAChangedFolderDeeperThanAPathCanBeLong) {
    const std::string name(40, 'd');
    Path bottom = home_.makeFolder("deep");
    Descriptor folder = openDirectory(bottom, FollowLink::no);
    const auto write = [&](const char* file) {
        const Descriptor written(::openat(folder.get(), file, O_WRONLY | O_CREAT, 0600));
        ASSERT_EQ(::write(written.get(), name.data(), name.size()), std::ssize(name));
    };
    for (int depth = 0; depth < 200; ++depth) {
        ASSERT_EQ(::mkdirat(folder.get(), name.c_str(), 0700), 0);
        folder = Descriptor(::openat(folder.get(), name.c_str(), O_RDONLY | O_DIRECTORY));
        bottom = bottom / name;
    }
    ASSERT_GT(bottom.string().size(), 8'000U);
    write("first");
    measure();

    write("second");
    ASSERT_EQ(::mkdirat(folder.get(), "new", 0700), 0);
    apply({.folders = {bottom}});
    expectSameAsFreshScan();
    EXPECT_EQ(entryOf(index_, bottom).usage.total().count, 2);

    // It is kept between starts too, although its paths are longer than the system takes.
    const StorageIndexStore store = StorageIndexStore::standard(home_.places());
    store.save(index_);
    EXPECT_EQ(store.load(), index_);
}

TEST_F(Refresh, ReclassifiesAFolderThatBecameAnApplication) {
    home_.write("Late.app/Contents/Resources/icon.png");
    measure();

    home_.write("Late.app/Contents/Info.plist");
    refresh();
    expectSameAsFreshScan();
}

TEST_F(Refresh, CountsAFileWithSeveralNamesOnce) {
    const auto link = [&](const Path& file, const char* name) {
        createDirectories((home_ / name).parent());
        std::filesystem::create_hard_link(file.string(), (home_ / name).string());
    };
    const Path file = home_.write("a/file", std::string(50'000, 'x'));
    link(file, "b/file");
    link(file, "c/file");
    measure();

    const std::vector<std::function<void()>> changes{
        [&] { home_.write("a/other"); },
        [&] { home_.write("b/other"); },
        [&] { link(file, "new/inner/file"); },
        // No status of the file changes when the folder with its counted name leaves.
        [&] { moveItem(home_ / "a", home_.root() / "a"); },
        [&] { removeItem(home_ / "b"); },
    };
    for (const auto& change : changes) {
        change();
        refresh();
        EXPECT_EQ(StorageScanner::defaultResult(index_).breakdown,
                  StorageScanner::defaultResult(indexOf(home_.path())).breakdown)
            << "after change " << &change - changes.data();
    }
}

TEST_F(Refresh, TakesOnAtMost20000FoldersInsideTheRootsAndCanBeCancelled) {
    home_.write("file");
    measure();
    FileChanges changes{.folders = {home_.root() / "outside"}};
    for (std::size_t i = 0; i < StorageIndexUpdater::maxChangedFolders; ++i)
        changes.folders.insert(home_ / std::to_string(i));
    StorageIndex expected = index_;
    expected.updatedAt = Date();
    std::stop_source stopped;
    stopped.request_stop();

    EXPECT_EQ(StorageIndexUpdater::update(index_, changes, Date()), expected);
    EXPECT_THROW(StorageIndexUpdater::update(index_, changes, Date(), stopped.get_token()), Cancelled);
    changes.recursive.insert(home_.path());
    EXPECT_FALSE(StorageIndexUpdater::update(index_, changes, Date()));
}

} // namespace
} // namespace pebblenix::test
