#include "Scans.h"
#include "core/ContentHashing.h"
#include "platform/FileHook.h"
#include "platform/FileSystem.h"
#include "platform/StoredJson.h"
#include "scanner/DuplicateFinder.h"
#include "scanner/FileHashCache.h"
#include "support/Processes.h"

#include <atomic>
#include <future>
#include <thread>

namespace pebblenix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Duplicates : public testing::Test {
protected:
    DuplicateResult search(const DuplicateFinder::ProgressHandler& progress = {},
                           const std::stop_token& stop = {}) const {
        return finder_.find(scannedFiles(home_.path()), progress, stop);
    }

    /// As a new run of the program would.
    void openCache() { finder_.cache = std::make_shared<FileHashCache>(home_.root() / "cache.json"); }

    const TemporaryHome home_;
    const std::string content_ = noise(5000, 1);
    DuplicateFinder finder_{.trash = Trash(home_.places()), .minBytes = 100, .headBytes = 1000};
};

TEST_F(Duplicates, AreNarrowedBySizeThenHeadThenContent) {
    for (const char* copy : {"a", "b/a", "c", "Some.app/a"})
        home_.write(copy, content_);
    home_.write("stranger", noise(5000, 2));
    home_.write("last byte", content_.substr(0, 4999) + static_cast<char>(~content_.back()));
    home_.write("longer", content_ + "x");
    for (const char* copy : {"big 1", "big 2"})
        home_.write(copy, noise(50'000, 3));
    for (const char* copy : {"small 1", "small 2"})
        home_.write(copy, noise(99, 4));

    std::vector<DuplicateProgress> reports;
    const DuplicateResult result =
        search([&](const DuplicateProgress& report) { reports.push_back(report); });

    ASSERT_EQ(result.groups.size(), 2U);
    EXPECT_EQ(result.groups[0].sizeBytes, 50'000);
    const DuplicateGroup& group = result.groups[1];
    EXPECT_EQ(group.id, fullDigest(home_ / "a"));
    EXPECT_THAT(urlsOf(group.files), UnorderedElementsAre(home_ / "a", home_ / "b/a", home_ / "c"));
    EXPECT_EQ(group.keeper().url, home_ / "a");
    EXPECT_EQ(group.reclaimableBytes(), 2 * fileStatus(home_ / "a").allocatedSize);
    std::vector<DuplicateProgress> expected{{DuplicateStage::sizing, 7, 7}};
    for (const auto& [stage, total] :
         {std::pair{DuplicateStage::quickHash, 7}, {DuplicateStage::fullHash, 6}})
        for (int done = 1; done <= total; ++done)
            expected.push_back({stage, done, total});
    EXPECT_EQ(reports, expected);
}

TEST_F(Duplicates, NeverIncludeEmptyFilesWhateverTheSettings) {
    for (const char* copy : {"a", "b"}) {
        home_.write(copy, "x");
        home_.write(std::string("empty ") + copy, "");
    }
    finder_.minBytes = finder_.concurrency = finder_.headBytes = -1;

    EXPECT_THAT(search().groups, ElementsAre(testing::Field(&DuplicateGroup::sizeBytes, 1)));
}

TEST_F(Duplicates, NeverHoldOneFileTwice) {
    const Path file = home_.write("real/a", content_);
    const Path replaced = home_.write("real/b", content_);
    ASSERT_EQ(::link(file.c_str(), (home_.makeFolder("other") / "hard link").c_str()), 0);
    std::vector<ScannedFile> files;
    for (const Path& root : {home_ / "real", home_ / "other", home_.makeLink("alias", home_ / "real")})
        std::ranges::copy(scannedFiles(root), std::back_inserter(files));
    removeItem(replaced);
    home_.makeLink("real/b", file);

    EXPECT_THAT(finder_.find(files).groups, IsEmpty());
}

TEST_F(Duplicates, LeaveOutCopiesInAnyTrash) {
    const Path trashed = writeFile(home_.places().trashRoot() / "a", content_);
    home_.write("disk/.Trash-1000/files/a", content_);
    home_.write(fmt::format("Pictures/{}/files/a", recentlyDeletedFolderName), content_);
    const Path live = home_.write("a", content_);

    EXPECT_THAT(search().groups, IsEmpty());
    EXPECT_THAT(finder_.reverify(trashed, {live}, std::nullopt), IsEmpty());
}

TEST_F(Duplicates, ListWhatCannotBeReadAndGoOn) {
    for (const char* copy : {"a", "b", "broken", "gone", "fifo"})
        home_.write(copy, content_);
    const std::vector<ScannedFile> files = scannedFiles(home_.path());
    removeItem(home_ / "gone");
    removeItem(home_ / "fifo");
    ASSERT_EQ(::mkfifo((home_ / "fifo").c_str(), 0600), 0);
    const FileHook badSector(
        [](FileOperation, const Path& path) { return path.name() == "broken" ? EIO : 0; });

    const DuplicateResult result = finder_.find(files);
    EXPECT_THAT(result.unreadable, UnorderedElementsAre(home_ / "broken", home_ / "gone", home_ / "fifo"));
    EXPECT_THAT(urlsOf(result.groups.at(0).files), ElementsAre(home_ / "a", home_ / "b"));
}

TEST_F(Duplicates, ReadOnlyWhatTheStoredCacheLacksEvenAfterACancelledSearch) {
    for (const char* copy : {"a", "b", "c"})
        home_.write(copy, content_);
    finder_.concurrency = 1;
    std::atomic<int> reads = 0;
    const FileHook count([&](FileOperation operation, const Path& path) {
        reads += operation == FileOperation::open && path.liesBelow(home_.path());
        return 0;
    });
    const auto readsOfSearch = [&] {
        openCache();
        reads = 0;
        EXPECT_EQ(search().groups.size(), 1U);
        return reads.load();
    };

    openCache();
    std::stop_source stop;
    const DuplicateResult cancelled = search(
        [&](const DuplicateProgress& report) {
            if (report.stage == DuplicateStage::quickHash)
                stop.request_stop();
        },
        stop.get_token());
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_THAT(cancelled.groups, IsEmpty());
    EXPECT_EQ(reads, 1);

    EXPECT_EQ(readsOfSearch(), 5);
    EXPECT_EQ(readsOfSearch(), 0);
}

TEST_F(Duplicates, AreConfirmedOnlyAsOtherRegularFilesWithTheKeepersContent) {
    const Path keeper = home_.write("keeper", content_);
    const std::string digest = fullDigest(keeper);
    const Path link = home_.makeLink("link", keeper);
    ASSERT_EQ(::link(keeper.c_str(), (home_ / "hard link").c_str()), 0);
    const Path first = home_.write("z", content_);
    const Path second = home_.write("y", content_);
    const std::vector<Path> candidates{first,
                                       link,
                                       keeper,
                                       home_ / "hard link",
                                       home_.makeLink("alias", home_.path()) / "keeper",
                                       home_.write("edited", noise(5000, 2)),
                                       home_ / "missing",
                                       second};
    std::stop_source stopped;
    stopped.request_stop();

    EXPECT_THAT(finder_.reverify(keeper, candidates, digest), ElementsAre(first, second));
    EXPECT_THAT(finder_.reverify(keeper, candidates, std::nullopt), ElementsAre(first, second));
    EXPECT_THAT(finder_.reverify(keeper, candidates, "another digest"), IsEmpty());
    EXPECT_THAT(finder_.reverify(link, candidates, digest), IsEmpty());
    EXPECT_THAT(finder_.reverify(home_ / "missing", candidates, digest), IsEmpty());
    EXPECT_THAT(finder_.reverify(keeper, candidates, digest, stopped.get_token()), IsEmpty());
}

TEST(DuplicateGroup, KeepsTheOldestThenTheShortestThenTheFirstPath) {
    const Date old = dateFromSecondsSince1970(1), recent = dateFromSecondsSince1970(2);
    const std::vector<ScannedFile> ordered{{.url = Path("/long/but/old"), .modifiedAt = old},
                                           {.url = Path("/e\u0301"), .modifiedAt = recent},
                                           {.url = Path("/가"), .modifiedAt = recent},
                                           {.url = Path("/\u1112\u1161\u11AB"), .modifiedAt = recent},
                                           {.url = Path("/ab"), .modifiedAt = recent},
                                           {.url = Path("/a")}};
    std::vector<ScannedFile> files(ordered.rbegin(), ordered.rend());
    std::ranges::sort(files, keeperOrder);
    EXPECT_EQ(files, ordered);
}

class StoredHashes : public testing::Test {
protected:
    std::optional<std::string> stored(const ScannedFile& file, DigestKind kind = DigestKind::head) const {
        return FileHashCache(url_).lookup(file, kind);
    }

    const TemporaryHome home_;
    const Path url_ = FileHashCache::standardFile(home_.places());
    const ScannedFile file_{
        .url = Path("/a\xFF"), .logicalSize = 5, .modifiedAt = dateFromSecondsSince1970(100.5)};
    FileHashCache cache_{url_};
};

TEST_F(StoredHashes, KeepWhatTwoProcessesSavedAtOnce) {
    constexpr int filesEach = 100;
    const auto fileOf = [](int process, int number) {
        return ScannedFile{.url = Path(fmt::format("/{}/{}", process, number)), .logicalSize = number};
    };
    cache_.store("old", file_, DigestKind::head);
    cache_.save();

    EXPECT_TRUE(succeedsInTwoProcesses([&](int process) {
        FileHashCache cache(url_);
        for (int number = 0; number < filesEach; ++number) {
            cache.store("digest", fileOf(process, number), DigestKind::head);
            cache.save();
        }
        return true;
    }));

    int kept = 0;
    for (int process = 0; process < 2; ++process)
        for (int number = 0; number < filesEach; ++number)
            kept += stored(fileOf(process, number)).has_value();
    EXPECT_EQ(kept, 2 * filesEach);
    // And this one's own, saved before the others.
    cache_.store("new", fileOf(0, 0), DigestKind::full);
    cache_.save();
    EXPECT_EQ(stored(file_), "old");
    EXPECT_EQ(stored(fileOf(1, filesEach - 1)), "digest");
}

TEST_F(StoredHashes, AnswerOnlyForTheSameSizeAndDate) {
    cache_.store("head", file_, DigestKind::head);
    cache_.store("full", file_, DigestKind::full);
    cache_.save();
    Json entry = parseJson(contentOf(url_)).value().at(file_.url.string());
    EXPECT_EQ(entry.erase("usedAt"), 1U);
    EXPECT_EQ(entry, (Json{{"size", 5}, {"modifiedAt", 100.5}, {"head", "head"}, {"full", "full"}}));
    EXPECT_EQ(stored(file_, DigestKind::full), "full");

    const ScannedFile changed[] = {{file_.url, 6, 0, file_.modifiedAt},
                                   {file_.url, 5, 0, *file_.modifiedAt + std::chrono::microseconds(1)},
                                   {file_.url, 5}};
    for (const ScannedFile& file : changed)
        EXPECT_FALSE(stored(file));
    cache_.store("new head", changed[0], DigestKind::head);
    EXPECT_FALSE(cache_.lookup(changed[0], DigestKind::full));
}

TEST_F(StoredHashes, AreTrimmedToTheMostRecentlyUsedAndWrittenOnlyAfterAUse) {
    const std::string text = R"({"/a":{"size":0,"head":"a","usedAt":1},"/b":{"size":0,"head":"b","usedAt":2},
                                 "/c":{"size":0,"head":"c","usedAt":3}})";
    writeFile(url_, text);
    FileHashCache cache(url_, 2);
    EXPECT_FALSE(cache.lookup({Path("/b")}, DigestKind::full));
    cache.save();
    EXPECT_EQ(contentOf(url_), text);

    EXPECT_EQ(cache.lookup({Path("/a")}, DigestKind::head), "a");
    cache.save();
    EXPECT_TRUE(stored({Path("/a")}));
    EXPECT_FALSE(stored({Path("/b")}));
    EXPECT_TRUE(stored({Path("/c")}));
}

TEST_F(StoredHashes, StartEmptyFromADamagedFileAndReplaceIt) {
    writeFile(url_, R"({"/a":{"size":0,"head":"a","usedAt":1},"/b":{"size":0}})");
    EXPECT_FALSE(cache_.lookup({Path("/a")}, DigestKind::head));

    cache_.store("head", file_, DigestKind::head);
    cache_.save();
    EXPECT_EQ(stored(file_), "head");
}

TEST_F(StoredHashes, NeverComeBackFromASaveThatWasOvertaken) {
    const auto overtakeSave = [&](const std::function<void()>& later) {
        cache_.store("old", file_, DigestKind::head);
        std::future<void> overtaking;
        std::atomic<bool> isFirstWrite = true;
        const FileHook slowDisk([&](FileOperation operation, const Path&) {
            if (operation == FileOperation::write && isFirstWrite.exchange(false)) {
                overtaking = std::async(std::launch::async, later);
                // It can finish within this time only when nothing makes it wait for the first save.
                overtaking.wait_for(std::chrono::milliseconds(200));
            }
            return 0;
        });
        cache_.save();
        overtaking.get();
    };

    overtakeSave([&] {
        cache_.store("new", file_, DigestKind::head);
        cache_.save();
    });
    EXPECT_EQ(stored(file_), "new");

    overtakeSave([&] { cache_.clear(); });
    EXPECT_FALSE(itemExists(url_));
    EXPECT_FALSE(cache_.lookup(file_, DigestKind::head));
}

} // namespace
} // namespace pebblenix::test
