#include "Scans.h"
#include "platform/ByteSum.h"
#include "platform/Cancelled.h"
#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "scanner/FolderSizeAccumulator.h"
#include "scanner/ScanBatchQueue.h"
#include "scanner/StorageBreakdownBuilder.h"
#include "support/Privileges.h"

#include <atomic>
#include <thread>

#include <fcntl.h>

namespace pebblenix::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(StorageClassifier, GoesByBundleThenDownloadsThenExtension) {
    const TemporaryHome home;
    home.write("Mail.app/Contents/Info.plist");
    home.write("Fetched/Flat.APP/Info.plist");
    home.makeFolder("Fake.app");
    StorageClassifier classifier(home.makeLink("Downloads", home / "Fetched"));

    using enum StorageCategory;
    // In this order, each folder shares a beginning with the one before.
    const std::pair<const char*, StorageCategory> cases[] = {{"Mail.app/Contents/Resources/icon.png", apps},
                                                             {"Mail.app/Contents/icon.png", apps},
                                                             {"Mail.apple/Contents/icon.png", photos},
                                                             {"Mail.app/icon.png", apps},
                                                             {"Fetched/Flat.APP/notes.txt", apps},
                                                             {"Downloads/a.pdf", downloads},
                                                             {"Fetched/deep/a.pdf", downloads},
                                                             {"downloads/a.pdf", documents},
                                                             {"Downloads2/a.mov", videos},
                                                             {"Fake.app/a.HEIC", photos},
                                                             {"Mail.app", other},
                                                             {"보고서.HWP", documents},
                                                             {"a.flac", music},
                                                             {"a.html", documents},
                                                             {"a.cpp", other},
                                                             {"Makefile", other},
                                                             {".pdf", other}};
    for (const auto& [file, category] : cases)
        EXPECT_EQ(rawValue(classifier.category(home / file)), rawValue(category)) << file;

    // Folder by folder down from the home, as a scan decides.
    StorageClassifier walking(home / "Downloads");
    for (const auto& [file, category] : cases) {
        Path folder = home.path();
        std::optional<StorageCategory> place = walking.categoryOfPlace(folder);
        const Path relative = Path(file).parent();
        for (const std::string_view name : relative.components()) {
            folder = folder / name;
            place = walking.categoryOfPlaceIn(place, name, [&] { return folder; });
        }
        EXPECT_EQ(rawValue(place.value_or(walking.categoryOfName(Path(file).name()))), rawValue(category))
            << file;
    }
}

TEST(FileScanner, ReportsOnlyRegularFilesUnderTheRootAsItWasGiven) {
    const TemporaryHome home;
    home.write("real/.hidden/a", "12345");
    home.makeLink("real/to-file", home / "real/.hidden/a");
    home.makeLink("real/loop", home / "real/loop");
    ASSERT_EQ(::mkfifo((home / "real/fifo").c_str(), 0600), 0);
    ASSERT_EQ(::truncate(home.write("real/sparse", "").c_str(), 1'000'000'000), 0);
    const Path root = home.makeLink("link", home / "real");

    const FileStatus plain = fileStatus(root / ".hidden/a");
    const FileStatus sparse = fileStatus(root / "sparse");
    EXPECT_THAT(
        scannedFiles(root),
        ElementsAre(ScannedFile{root / "sparse", 1'000'000'000, sparse.allocatedSize, sparse.modifiedAt},
                    ScannedFile{root / ".hidden/a", 5, plain.allocatedSize, plain.modifiedAt}));
    EXPECT_THROW(scannedFiles(root / "fifo"), ScanError);
    EXPECT_THROW(scannedFiles(root / "missing"), ScanError);
}

TEST(FileScanner, SkipsCloudStorageAndWhatItCannotRead) {
    const TemporaryHome home;
    for (const char* file : {"Library/CloudStorage/a", "x/Library/Mobile Documents/a", "x/CloudStorage/a",
                             "locked/a", "unsearchable/a", "vanishing/a"})
        home.write(file);
    setPermissions(home / "locked", 0);
    setPermissions(home / "unsearchable", 0400);
    const EnforcedPermissions enforced;
    EXPECT_THAT(urlsOf(scannedFiles(home.path())),
                UnorderedElementsAre(home / "x/CloudStorage/a", home / "vanishing/a"));

    const FileHook vanish([](FileOperation, const Path& path) {
        if (path.name() == "vanishing")
            removeItem(path);
        return 0;
    });
    EXPECT_THAT(
        eventsBelow<SkippedItem>(home.path()),
        UnorderedElementsAre(SkippedItem{home / "Library/CloudStorage", "cloud storage is not read"},
                             SkippedItem{home / "x/Library/Mobile Documents", "cloud storage is not read"},
                             SkippedItem{home / "locked", describeError(EACCES)},
                             SkippedItem{home / "vanishing", describeError(ENOENT)},
                             SkippedItem{home / "unsearchable/a", "metadata unreadable"}));
}

TEST(StorageScanner, AgreesWithOneSerialWalkAndReportsEvery500Files) {
    const TemporaryHome home;
    const char* names[] = {"a.jpg", "b.pdf", "c", "Downloads/d.mov"};
    std::vector<Path> written;
    for (int i = 0; i < 1200; ++i)
        written.push_back(
            home.write(fmt::format("{}/{}/{}", i % 2 ? 0 : i % 9, i, names[i % 4]), std::string(i * 7, 'x')));
    written.push_back(home.write("Downloads/top.mov"));
    written.push_back(home.write("own.mp3"));
    home.makeLink("shortcut", home / "0");

    std::vector<std::int64_t> reports;
    const StorageIndex index = StorageScanner().scanIndex(
        {home.path()}, home / "Downloads", [&](std::int64_t seen) { reports.push_back(seen); }, {});
    const StorageScanResult result = index.scanResult(1000, 100, 0);

    EXPECT_THAT(reports, ElementsAre(500, 1000, 1202));
    EXPECT_EQ(result.breakdown.totalBytes(),
              sumBytes(written, [](const Path& file) { return fileStatus(file).allocatedSize; }));
    EXPECT_EQ(result.breakdown.usage(StorageCategory::downloads).count, 1);
    const std::vector<ScannedFile> files = scannedFiles(home.path());
    StorageBreakdownBuilder serial(home / "Downloads");
    for (const ScannedFile& file : files)
        serial.add(file);
    EXPECT_EQ(result.breakdown, serial.build({home.path()}));
    EXPECT_THAT(result.trees, ElementsAre(FolderSizeAggregator::tree(home.path(), files)));
    EXPECT_TRUE(index.entryAt(home / "0")) << "A folder that holds only folders has an entry too.";
}

TEST(StorageScanner, MeasuresATreeDeeperThanAPathCanBeLong) {
    const TemporaryHome home;
    const std::string name(20, 'd');
    Descriptor folder = openDirectory(home.makeFolder("deep"), FollowLink::no);
    std::int64_t bytes = 0;
    for (int depth = 1; depth <= 3000; ++depth) {
        ASSERT_EQ(::mkdirat(folder.get(), name.c_str(), 0700), 0);
        folder = Descriptor(::openat(folder.get(), name.c_str(), O_RDONLY | O_DIRECTORY));
        if (depth % 500 == 0) {
            const Descriptor file(::openat(folder.get(), "file", O_WRONLY | O_CREAT, 0600));
            ASSERT_EQ(::write(file.get(), name.data(), name.size()), std::ssize(name));
            bytes += tryFileStatusAt(file.get(), "")->allocatedSize;
        }
    }

    const StorageIndex index = indexOf(home.path());
    EXPECT_EQ(StorageScanner::defaultResult(index).breakdown.perCategory.total(), (CategoryUsage{bytes, 6}));
    bool hasDeepFile = false;
    index.folders.forEachEntry([&](IndexedFolders::Node node, const FolderEntry& entry) {
        hasDeepFile = hasDeepFile ||
                      (entry.usage.total().count == 1 && index.folders.path(node).string().size() > 60'000);
    });
    EXPECT_TRUE(hasDeepFile);
}

TEST(StorageScanner, CountsAHardLinkedFileOncePerRoot) {
    const TemporaryHome home;
    const Path file = home.write("one/a/file");
    for (const char* folder : {"one/b", "two"})
        ASSERT_EQ(::link(file.c_str(), (home.makeFolder(folder) / "name").c_str()), 0);

    const StorageScanResult result =
        StorageScanner().scan({home / "one", home / "two"}, std::nullopt, {}, {});
    EXPECT_EQ(result.breakdown.usage(StorageCategory::other),
              (CategoryUsage{2 * fileStatus(file).allocatedSize, 2}));
}

TEST(StorageScanner, MakesNoJobOfCloudStorageOrOfAnotherMount) {
    const TemporaryHome home;
    home.write("Library/CloudStorage/drive/a");
    const auto mount = PrivateMount::volume(home.makeFolder("Library/disk"));
    if (mount)
        home.write("Library/disk/a");

    const StorageBreakdown breakdown = StorageScanner::defaultResult(indexOf(home / "Library")).breakdown;
    EXPECT_EQ(breakdown.perCategory.total().count, 0);
    EXPECT_EQ(breakdown.skippedCount, 1);
}

TEST(StorageScanner, CountsUnreadableRootsAndFailsOnlyWhenAllAre) {
    const TemporaryHome home;
    const Path file = home.write("file");
    const Path locked = home.makeFolder("locked");
    const Path empty = home.makeFolder("empty");
    setPermissions(locked, 0);
    const EnforcedPermissions enforced;

    const StorageScanResult result = StorageScanner().scan(
        {empty / "inner", file, home / "missing", home / "x/../empty", locked, empty}, std::nullopt, {}, {});
    EXPECT_THAT(result.breakdown.scopeRoots, ElementsAre(file, home / "missing", empty, locked));
    EXPECT_EQ(result.breakdown.skippedCount, 3);
    EXPECT_THAT(result.trees, ElementsAre(DirectoryNode{.url = empty, .name = "empty"}));
    EXPECT_THROW(StorageScanner().scan({file, locked}, std::nullopt, {}, {}), StorageScanError);
}

TEST(StorageScanner, OpensHardlyAnotherFolderOnceCancelled) {
    const TemporaryHome home;
    for (int i = 0; i < 400; ++i)
        home.makeFolder(fmt::format("{}/{}", i % 10, i));
    std::stop_source stop;
    std::mutex mutex;
    int openedAfterStop = 0;
    const FileHook cancel([&](FileOperation, const Path&) {
        const std::lock_guard lock(mutex);
        openedAfterStop += !stop.request_stop();
        return 0;
    });

    EXPECT_THROW(StorageScanner().scanIndex({home.path()}, std::nullopt, {}, stop.get_token()), Cancelled);
    EXPECT_LT(openedAfterStop, 20) << "Each thread may finish the folder that it has begun.";
}

TEST(ScanBatchQueue, HoldsWalkersBackUntilABatchWasUsed) {
    ScanBatchQueue queue(2);
    std::atomic<int> pushed = 0;
    const std::jthread walker([&](const std::stop_token& stop) {
        for (; pushed < 200; ++pushed)
            queue.push(ScanBatch(1), stop);
        queue.finish();
    });

    int used = 0;
    queue.drain([&](const ScanBatch&) { EXPECT_LE(pushed, used++ + 2); }, {});
    EXPECT_EQ(used, 200);
}

TEST(ScanBatchQueue, GivesUsedBatchesBackToTheWalkers) {
    ScanBatchQueue queue(4);
    EXPECT_TRUE(queue.push(ScanBatch(3), {}).empty());
    EXPECT_TRUE(queue.push(ScanBatch(5), {}).empty());
    queue.finish();
    queue.drain([](const ScanBatch&) {}, {});
    EXPECT_FALSE(queue.push(ScanBatch(1), {}).empty()) << "A used batch comes back once its credit is free.";
}

} // namespace
} // namespace pebblenix::test
