#include "Scans.h"
#include "platform/FileHook.h"
#include "platform/StoredJson.h"
#include "scanner/FolderSizeAccumulator.h"
#include "scanner/LargeFileQuery.h"
#include "scanner/StorageIndexBuilder.h"
#include "scanner/StorageIndexStore.h"
#include "scanner/TopFiles.h"

namespace pebblenix::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Key;

const std::string storedIndex = R"({"version":1,"roots":["\/r"],"downloadsRoot":"\/r\/Downloads",
    "unreadableRoots":2,"position":{"eventID":18446744073709551615,"volumeUUID":"V"},"updatedAt":0.5,
    "folders":{"\/r":{"usage":[],"largeFiles":[],"skipped":3},
               "\/r\/a":{"usage":["videos",{"bytes":2000000,"count":1}],"skipped":0,"largeFiles":
                   [{"name":"b.mov","logicalSize":7,"allocatedSize":2000000,"modifiedAt":100.25}]}}})";

std::string replaced(std::string text, std::string_view part, std::string_view replacement) {
    return text.replace(text.find(part), part.size(), replacement);
}

ScannedFile fileOf(std::string path, std::int64_t allocated, std::optional<Date> modifiedAt = {}) {
    return {.url = Path(std::move(path)), .allocatedSize = allocated, .modifiedAt = modifiedAt};
}

TEST(StorageIndexBuilder, KeepsFilesByNameFromAMillionAllocatedBytes) {
    StorageIndexBuilder builder({.roots = {Path("/r")}});
    builder.add(fileOf("/r/a/b/large", 1'000'000));
    builder.add(
        ScannedFile{.url = Path("/r/a/b/sparse"), .logicalSize = 2'000'000, .allocatedSize = 999'999});
    builder.add(
        ScannedFile{.url = Path("/r/ab/link"), .allocatedSize = 5'000'000, .isHardLinkDuplicate = true});
    builder.add(SkippedItem{.path = Path("/r/a/locked")});
    const StorageIndex index = std::move(builder).finish();

    EXPECT_THAT(foldersOf(index),
                ElementsAre(Key(Path("/r")), Key(Path("/r/a")), Key(Path("/r/a/b")), Key(Path("/r/ab"))));
    EXPECT_EQ(entryOf(index, Path("/r/a")).skipped, 1);
    const StorageScanResult result = StorageScanner::defaultResult(index);
    EXPECT_EQ(result.breakdown.usage(StorageCategory::other), (CategoryUsage{1'999'999, 2}));
    EXPECT_THAT(result.largest, ElementsAre(fileOf("/r/a/b/large", 1'000'000)));
}

/// Gives each folder an entry that holds `bytes` in one file, and a large file of that size when it has one.
void fill(StorageIndex& index, const std::vector<std::pair<std::string, std::int64_t>>& folders) {
    for (const auto& [path, bytes] : folders)
        index.folders.entry(index.placeFolder(Path(path)))
            .record({.name = "f", .allocatedSize = bytes}, StorageCategory::documents);
}

TEST(IndexedFolders, AreEqualByTheirFoldersWhateverTheOrderOfMakingAndRemoving) {
    const std::vector<std::pair<std::string, std::int64_t>> folders{
        {"/r", 1}, {"/r/a", 2}, {"/r/a b", 3}, {"/r/a/x", 4}, {"/r/b/c/d", 5}, {"/elsewhere/e", 6}};
    StorageIndex index{.roots = {Path("/r")}};
    fill(index, folders);
    StorageIndex reversed{.roots = {Path("/r")}};
    fill(reversed, {folders.rbegin(), folders.rend()});
    fill(reversed, {{"/r/gone/deeper", 7}, {"/r/a/gone", 8}});
    reversed.folders.remove(reversed.findFolder(Path("/r/gone")));
    reversed.folders.remove(reversed.findFolder(Path("/r/a/gone")));
    EXPECT_EQ(reversed, index);
    reversed.folders.compact();
    EXPECT_EQ(reversed, index);
    EXPECT_EQ(foldersOf(reversed), foldersOf(index));
    EXPECT_EQ(reversed.folders.end(), index.folders.end()) << "Compacting leaves no gaps.";
    EXPECT_FALSE(index.entryAt(Path("/r/b"))) << "A folder on the way has no entry of its own.";
    EXPECT_EQ(entryOf(index, Path("/elsewhere/e")).usage.total().bytes, 6);

    const std::vector<std::pair<std::string, std::int64_t>> changes[] = {
        {{"/r/b", 0}}, {{"/r/a/x", 1}}, {{"/r/a/y", 1}}, {{"/elsewhere", 1}}};
    for (const auto& change : changes) {
        StorageIndex changed = index;
        fill(changed, change);
        EXPECT_NE(changed, index) << change.front().first;
        EXPECT_NE(index, changed) << change.front().first;
    }
}

TEST(StorageIndex, GivesTheTreesThatItsFoldersPathsGive) {
    StorageIndex index{.roots = {Path("/r"), Path("/s")}};
    // Siblings of one size met in another order than that of their names, folders without bytes, a deep one
    // and folders outside the roots.
    fill(index, {{"/r", 1},
                 {"/r/a", 40},
                 {"/r/a-", 40},
                 {"/r/a b", 40},
                 {"/r/a/x", 5},
                 {"/r/a/x/y/z", 6},
                 {"/r/empty", 0},
                 {"/r/b/c/d/e/f/g/h", 9},
                 {"/r/k", 2},
                 {"/r/l", 3},
                 {"/r/m", 4},
                 {"/s/q", 11},
                 {"/out/side", 99}});
    index.folders.entry(index.placeFolder(Path("/r/nothing/inside")));
    index.placeFolder(Path("/r/bare/inside"));
    for (const auto& [childLimit, depth] : {std::pair<std::size_t, std::size_t>{2, 3}, {10, 6}, {1, 1}}) {
        const StorageScanResult result = index.scanResult(childLimit, depth, 0);
        std::vector<DirectoryNode> expected;
        // A root without an entry of its own, as /s here, has no tree.
        for (const Path& root : {Path("/r")}) {
            FolderSizeAccumulator accumulator(root);
            for (const auto& [path, entry] : foldersOf(index))
                accumulator.add(path, entry.usage.total());
            expected.push_back(accumulator.tree(childLimit, depth));
        }
        EXPECT_EQ(result.trees, expected) << childLimit << " " << depth;
    }

    StorageIndex large{.roots = {Path("/r")}};
    fill(large, {{"/r/a", 3'000'000}, {"/r/a/b", 1'000'000}, {"/r/c", 2'000'000}, {"/out", 5'000'000}});
    EXPECT_THAT(urlsOf(large.scanResult(10, 6, 3).largest),
                ElementsAre(Path("/out/f"), Path("/r/a/f"), Path("/r/c/f")));
    EXPECT_EQ(large.scanResult(10, 6, 3).breakdown.totalBytes(), 11'000'000);
}

TEST(FolderSizeAccumulator, FoldsSmallFoldersAndCutsDeepOnesWithoutChangingTotals) {
    FolderSizeAccumulator accumulator(Path("/r"));
    for (const auto& [folder, bytes] : {std::pair{"/r", 1},
                                        {"/r/a/deep/deeper", 50},
                                        {"/r/b", 70},
                                        {"/r/c", 5},
                                        {"/r/d/e", 6},
                                        {"/r2", 1000}})
        accumulator.add(Path(folder), {.bytes = bytes, .count = 1});
    accumulator.add(Path("/r/empty"), {});

    const DirectoryNode remainder{.url = Path("/r"), .totalBytes = 11, .fileCount = 2, .remainderCount = 2};
    const DirectoryNode deep{Path("/r/a/deep"), "deep", 50, 1};
    const DirectoryNode tree = accumulator.tree(2, 2);
    EXPECT_EQ(tree,
              (DirectoryNode{Path("/r"),
                             "r",
                             132,
                             5,
                             {{Path("/r/b"), "b", 70, 1}, {Path("/r/a"), "a", 50, 1, {deep}}, remainder}}));
    EXPECT_NE(remainder.id(), tree.id());
    EXPECT_FALSE(accumulator.tree(4, 1).children.back().isRemainder());
}

TEST(TopFiles, KeepsTheLargestInTheOrderOfArrivalThroughCompactions) {
    TopFiles top(3);
    for (int i = 0; i < 500; ++i)
        top.add(fileOf(fmt::format("/{}", i), i == 499 ? 1000 : i % 100));

    EXPECT_THAT(urlsOf(std::move(top).result()), ElementsAre(Path("/499"), Path("/99"), Path("/199")));
}

TEST(LargeFileQuery, FiltersBySizeAgeAndKind) {
    const Date cutOff = dateFromSecondsSince1970(1000);
    const Path a("/a.MOV"), b("/b.mp4"), c("/Makefile");
    std::vector<ScannedFile> files{fileOf(a.string(), 10, cutOff),
                                   fileOf(b.string(), 30, cutOff - std::chrono::seconds(1)),
                                   fileOf(c.string(), 10), fileOf("/link.mov", 99, Date())};
    files.back().isHardLinkDuplicate = true;

    const std::pair<LargeFileQuery, std::vector<Path>> cases[] = {{{.minBytes = 10}, {b, a, c}},
                                                                  {{.minBytes = 11}, {b}},
                                                                  {{.modifiedBefore = cutOff}, {b}},
                                                                  {{.extensions = {"mov", "MP4"}}, {b, a}},
                                                                  {{.limit = 2}, {b, a}},
                                                                  {{.limit = 0}, {}}};
    for (const auto& [query, expected] : cases)
        EXPECT_EQ(urlsOf(query.apply(files)), expected);
}

class StoredIndex : public testing::Test {
protected:
    std::optional<StorageIndex> load(const std::string& text) const {
        writeFile(store_.fileURL, text);
        return store_.load();
    }

    const TemporaryHome home_;
    const StorageIndexStore store_ = StorageIndexStore::standard(home_.places());
};

TEST_F(StoredIndex, IsReadAndWrittenInItsFixedForm) {
    const auto index = load(storedIndex);
    ASSERT_TRUE(index);
    const StorageScanResult result = StorageScanner::defaultResult(*index);
    EXPECT_EQ(result.breakdown.skippedCount, 5);
    EXPECT_EQ(result.breakdown.usage(StorageCategory::videos), (CategoryUsage{2'000'000, 1}));
    EXPECT_THAT(result.largest, ElementsAre(ScannedFile{Path("/r/a/b.mov"), 7, 2'000'000,
                                                        dateFromSecondsSince1970(978'307'300.25)}));

    // Folders read before their roots are placed once the roots are known.
    const std::string rootsLast = replaced(storedIndex, R"("roots":["\/r"],)", "");
    EXPECT_EQ(load(rootsLast.substr(0, rootsLast.size() - 1) + R"(,"roots":["\/r"]})"), index);

    store_.save(*index);
    EXPECT_EQ(parseJson(contentOf(store_.fileURL)), parseJson(storedIndex));
    store_.save({});
    EXPECT_THAT(contentOf(store_.fileURL), testing::Not(testing::ContainsRegex("downloadsRoot|position")));
}

TEST_F(StoredIndex, KeepsOddNamesAndExactDates) {
    const Path file = home_.write("tree/\xFF\"\\\n/한\xC3.mov", noise(1'100'000, 1));
    home_.write("tree/\u1112\u1161\u11AB/a");
    home_.write("tree/한/a");
    const StorageIndex index = indexOf(home_ / "tree");
    store_.save(index);

    const auto loaded = store_.load();
    ASSERT_EQ(loaded, index);
    EXPECT_EQ(loaded->folders.entryCount(), 4U);
    EXPECT_THAT(StorageScanner::defaultResult(*loaded).largest,
                ElementsAre(AllOf(Field(&ScannedFile::url, file),
                                  Field(&ScannedFile::modifiedAt, fileStatus(file).modifiedAt))));
}

TEST_F(StoredIndex, CountsAsAbsentWhenDamaged) {
    EXPECT_FALSE(store_.load());
    const std::pair<const char*, const char*> damages[] = {{R"("version":1)", R"("version":2)"},
                                                           {R"(["\/r"])", R"(["\/r","\/r"])"},
                                                           {R"("usage":[])", R"("usage":["apps"])"},
                                                           {"videos", "Videos"},
                                                           {R"(,"count":1)", ""},
                                                           {R"("skipped":3)", R"("skipped":3.5)"},
                                                           {R"("bytes":2000000)", R"("bytes":-1)"},
                                                           {"b.mov", "../b.mov"},
                                                           {R"("updatedAt":0.5,)", ""},
                                                           {R"(["\/r"])", R"(["\/r\/a","\/r"])"},
                                                           {R"("\/r\/a":)", R"("\/r\/.\/a":)"},
                                                           {R"("\/r\/a":)", R"("\/r\/\/a":)"},
                                                           {R"("\/r\/a":)", R"("\/r":)"},
                                                           {"]}}}", "]}}"}};
    for (const auto& [part, replacement] : damages)
        EXPECT_FALSE(load(replaced(storedIndex, part, replacement))) << part << " as " << replacement;

    // Without their entries, the folders on the way to a deep one could be made in any number.
    std::string deep = R"("\/r)";
    for (int level = 0; level < 5000; ++level)
        deep += R"(\/x)";
    EXPECT_FALSE(load(replaced(storedIndex, R"("\/r\/a")", deep + '"')));
    EXPECT_TRUE(load(replaced(storedIndex, R"("\/r\/a")", R"("\/r\/x\/x\/x\/a")")));
}

TEST_F(StoredIndex, KeepsTheWholeDiskAsARoot) {
    StorageIndex index{.roots = {Path("/")}};
    fill(index, {{"/", 1}, {"/a", 2}, {"/a/b", 3}});
    store_.save(index);

    EXPECT_EQ(parseJson(contentOf(store_.fileURL)).value()["folders"].size(), 3U);
    EXPECT_THAT(contentOf(store_.fileURL), testing::HasSubstr(R"("\/a\/b":)"));
    EXPECT_EQ(store_.load(), index);
    const DirectoryNode tree = StorageScanner::defaultResult(index).trees.at(0);
    EXPECT_EQ(tree.children.at(0).url, Path("/a"));
    EXPECT_EQ(tree.children.at(0).children.at(0).url, Path("/a/b"));
}

TEST_F(StoredIndex, CountsAFolderOutsideItsRootsEverywhereButInTheTrees) {
    const auto index = load(replaced(storedIndex, R"("\/r\/a")", R"("\/elsewhere\/a")"));
    ASSERT_TRUE(index);
    const StorageScanResult result = StorageScanner::defaultResult(*index);
    EXPECT_EQ(result.breakdown.usage(StorageCategory::videos).bytes, 2'000'000);
    EXPECT_THAT(urlsOf(result.largest), ElementsAre(Path("/elsewhere/a/b.mov")));
    ASSERT_EQ(result.trees.size(), 1U);
    EXPECT_EQ(result.trees[0].totalBytes, 0);
    store_.save(*index);
    EXPECT_EQ(store_.load(), index);
}

TEST_F(StoredIndex, SaturatesAbsurdSums) {
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    const auto index = load(replaced(
        storedIndex, R"("usage":[],"largeFiles":[],"skipped":3)",
        fmt::format(R"("usage":["apps",{{"bytes":{0},"count":{0}}}],"largeFiles":[],"skipped":{0})", most)));
    ASSERT_TRUE(index);

    const StorageScanResult result = StorageScanner::defaultResult(*index);
    EXPECT_EQ(result.breakdown.totalBytes(), most);
    EXPECT_EQ(result.breakdown.skippedCount, most);
    EXPECT_EQ(result.trees.at(0).totalBytes, most);
    EXPECT_EQ(result.trees.at(0).fileCount, most);
}

TEST_F(StoredIndex, SurvivesAFailedSaveAndCanBeRemovedTwice) {
    const auto index = load(storedIndex);
    {
        const FileHook fullDisk([](FileOperation operation, const Path&) {
            return operation == FileOperation::write ? ENOSPC : 0;
        });
        EXPECT_THROW(store_.save({}), FileError);
    }
    EXPECT_EQ(store_.load(), index);

    store_.remove();
    EXPECT_FALSE(itemExists(store_.fileURL));
    EXPECT_NO_THROW(store_.remove());
}

TEST_F(StoredIndex, WritesNothingThatItWouldNotReadAgain) {
    const auto index = load(storedIndex);
    store_.save(*index);
    StorageIndexStore small = store_;
    small.largestFile = std::ssize(contentOf(store_.fileURL)) - 1;
    EXPECT_FALSE(small.load());
    EXPECT_THROW(small.save(*index), FileError);
    EXPECT_EQ(store_.load(), index);

    small.largestFile += 1;
    small.save(*index);
    EXPECT_EQ(small.load(), index);
}

} // namespace
} // namespace pebblenix::test
