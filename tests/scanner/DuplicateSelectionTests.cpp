#include "Scans.h"
#include "platform/FileSystem.h"
#include "scanner/DuplicateSelection.h"

namespace pebblenix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(DuplicateSelection, KeepsOneFileOfEveryGroupUnticked) {
    const auto file = [](const char* name) { return ScannedFile{.url = Path(name), .allocatedSize = 10}; };
    DuplicateSelection selection({{.id = "three", .files = {file("/a"), file("/b"), file("/c")}},
                                  {.id = "two", .files = {file("/d"), file("/e")}}});
    const auto selected = [&] { return std::set(selection.selected().begin(), selection.selected().end()); };

    const std::vector<std::tuple<const char*, const char*, bool, std::set<Path>>> toggles{
        {"/a", "three", true, {Path("/a")}},
        {"/c", "three", true, {Path("/a"), Path("/c")}},
        {"/b", "three", false, {Path("/a"), Path("/c")}},
        {"/a", "three", true, {Path("/c")}},
        {"/b", "three", true, {Path("/b"), Path("/c")}},
        {"/d", "three", true, {Path("/b"), Path("/c")}},
        {"/d", "gone", true, {Path("/b"), Path("/c")}}};
    for (const auto& [url, group, allowed, after] : toggles) {
        EXPECT_EQ(selection.toggle(Path(url), group), allowed) << url;
        EXPECT_EQ(selected(), after) << url;
    }

    selection.selectAllButRecommended("three");
    selection.selectAllButRecommended("two");
    EXPECT_EQ(selected(), (std::set{Path("/b"), Path("/c"), Path("/e")}));
    EXPECT_EQ(selection.selectedBytes(), 30);

    selection.remove({Path("/c"), Path("/e")});
    EXPECT_EQ(selected(), std::set{Path("/b")});
    ASSERT_EQ(selection.groups().size(), 1U);
    EXPECT_THAT(urlsOf(selection.groups()[0].files), ElementsAre(Path("/a"), Path("/b")));
}

class ProvingCopies : public testing::Test {
protected:
    /// One group of identical files in `folder`, in this order.
    DuplicateSelection groupOf(const Path& folder, std::initializer_list<const char*> names) const {
        for (const char* name : names)
            writeFile(folder / name, content_);
        std::vector<DuplicateGroup> groups = finder_.find(scannedFiles(folder)).groups;
        std::ranges::sort(groups.at(0).files, {}, &ScannedFile::url);
        return DuplicateSelection(std::move(groups));
    }

    static void tick(DuplicateSelection& selection, std::initializer_list<Path> urls) {
        for (const Path& url : urls)
            ASSERT_TRUE(selection.toggle(url, selection.groups().at(0).id));
    }

    const TemporaryHome home_;
    const std::string content_ = noise(2000, 1);
    const DuplicateFinder finder_{.trash = Trash(home_.places()), .minBytes = 1000};
};

TEST_F(ProvingCopies, AgainstTheFirstUntickedFileAndOnlyWhileTheyAreOtherFilesWithItsContent) {
    DuplicateSelection selection = groupOf(home_.path(), {"1", "2", "3", "4", "5"});
    tick(selection, {home_ / "1", home_ / "3", home_ / "4", home_ / "5"});
    writeFile(home_ / "3", noise(content_.size(), 2));
    removeItem(home_ / "4");
    ASSERT_EQ(::link((home_ / "2").c_str(), (home_ / "4").c_str()), 0);

    const DuplicatePlan result = selection.plan(finder_);
    ASSERT_THAT(result.plan.items.size(), 2U);
    const CleanupCandidate& item = result.plan.items[0];
    EXPECT_EQ(item.url, home_ / "1");
    EXPECT_EQ(item.reason, "중복 파일");
    EXPECT_EQ(item.bytes, fileStatus(home_ / "1").allocatedSize);
    EXPECT_EQ(item.fingerprint, FileFingerprint::capture(home_ / "1"));
    EXPECT_EQ(item.groupID, selection.groups()[0].id);
    EXPECT_EQ(result.plan.items[1].url, home_ / "5");
    EXPECT_EQ(result.excludedCount, 2);
    EXPECT_THAT(result.disproved, UnorderedElementsAre(home_ / "3", home_ / "4"));
    const GroupGuard expected{5, home_ / "2", FileFingerprint::capture(home_ / "2")};
    EXPECT_EQ(result.plan.groups.at(selection.groups()[0].id), expected);
}

TEST_F(ProvingCopies, NoneWhileTheKeeperIsInDoubt) {
    struct Case {
        std::function<void(DuplicateSelection&)> change;
        /// The executor still refuses the group's items by its guard.
        bool guarded;
        /// The ticks were compared and leave the selection; otherwise they stay for another attempt.
        bool disproved;
    };
    Path keeper;
    const std::map<std::string, Case> cases{
        {"edited", {[&](auto&) { writeFile(keeper, noise(content_.size(), 2)); }, true, true}},
        {"gone", {[&](auto&) { removeItem(keeper); }, false, false}},
        {"every copy ticked",
         {[&](DuplicateSelection& selection) { selection.remove({keeper}); }, false, false}}};
    for (const auto& [name, change] : cases) {
        const Path folder = home_ / name;
        keeper = folder / "1";
        DuplicateSelection selection = groupOf(folder, {"1", "2", "3"});
        tick(selection, {folder / "2", folder / "3"});
        change.change(selection);

        const DuplicatePlan result = selection.plan(finder_);
        EXPECT_THAT(result.plan.items, IsEmpty()) << name;
        EXPECT_EQ(result.excludedCount, 2) << name;
        EXPECT_EQ(result.plan.groups.size(), change.guarded ? 1U : 0U) << name;
        EXPECT_EQ(result.disproved.size(), change.disproved ? 2U : 0U) << name;
    }
}

} // namespace
} // namespace pebblenix::test
