#include "Scans.h"
#include "platform/FileHook.h"
#include "scanner/DuplicateCollector.h"

#include <atomic>

namespace pebblenix::test {
namespace {

using testing::UnorderedElementsAreArray;

class Collecting : public testing::Test {
protected:
    Path add(std::string_view relative, std::size_t size = 200) const {
        return home_.write(relative, noise(size, 1));
    }

    const TemporaryHome home_;
    const DuplicateCollector screen_{.minBytes = 100};
    const DuplicateCollector smartClean_{.minBytes = 100,
                                         .skipsToolFolders = true,
                                         .protectedFolders = {home_ / "p/live"},
                                         .countsUnwalkableFolders = true};
};

TEST_F(Collecting, LeavesOutWhatEachSearchMustNotCompare) {
    const std::vector<Path> everywhere{add("p/a"), add("p/venv"), add("p/node_modules_old/a")};
    const std::vector<Path> inToolsOrLiveData{add("p/x/node_modules/y/a"), add("p/.git/a"), add("p/live/a")};
    add("p/small", 99);
    add("p/Tool.app/a");
    add("p/x/Library.bundle/Contents/a");
    const Path link = home_.makeLink("link", home_ / "p");
    std::vector<Path> searched = everywhere;
    searched.insert(searched.end(), inToolsOrLiveData.begin(), inToolsOrLiveData.end());

    // Names below a link, which leads into the protected folder all the same.
    std::vector<Path> smartCleanFinds;
    for (const Path& file : everywhere)
        smartCleanFinds.push_back(link / file.relativeTo(home_ / "p"));
    EXPECT_THAT(urlsOf(smartClean_.collect({link}).files), UnorderedElementsAreArray(smartCleanFinds));
    EXPECT_THAT(urlsOf(screen_.collect({home_ / "p"}).files), UnorderedElementsAreArray(searched));

    // The searched folder's own name does not count.
    const Path named = add("node_modules/a");
    EXPECT_THAT(urlsOf(smartClean_.collect({home_ / "node_modules"}).files), testing::ElementsAre(named));
}

TEST_F(Collecting, NeverReadsInsideWhatItSkipsNorCountsItUnreadable) {
    add("p/a");
    add("p/x/node_modules/y/a");
    add("p/locked/a");
    add("p/Tool.app/Contents/a");
    std::atomic<int> opensOfSkipped = 0;
    const FileHook hook([&](FileOperation operation, const Path& path) {
        if (operation != FileOperation::open)
            return 0;
        opensOfSkipped += path.string().find("node_modules/") != std::string::npos ||
                          path.string().find("Tool.app/") != std::string::npos;
        return path.name() == "locked" || path.name() == "y" ? EACCES : 0;
    });

    const CollectedFiles collected = smartClean_.collect({home_ / "p"});
    EXPECT_EQ(collected.unreadable, 1);
    EXPECT_EQ(collected.files.size(), 1U);
    EXPECT_EQ(opensOfSkipped, 0);
    EXPECT_EQ(screen_.collect({home_ / "p"}).unreadable, 2);
}

TEST_F(Collecting, GoesOnPastAFolderItCannotWalkOnlyWhenAskedAndStopsAtTheEndOfOne) {
    const Path first = add("1/a");
    add("2/sub/a");
    add("3/a");

    const CollectedFiles collected = smartClean_.collect({home_ / "missing", home_ / "1"});
    EXPECT_EQ(collected.unreadable, 1);
    EXPECT_THAT(urlsOf(collected.files), testing::ElementsAre(first));
    EXPECT_THROW(screen_.collect({home_ / "missing", home_ / "1"}), ScanError);

    std::stop_source stop;
    const FileHook stopInTheSecond([&](FileOperation operation, const Path& path) {
        if (operation == FileOperation::open && path.liesIn(home_ / "2"))
            stop.request_stop();
        return 0;
    });
    EXPECT_THAT(urlsOf(smartClean_.collect({home_ / "1", home_ / "2", home_ / "3"}, stop.get_token()).files),
                testing::ElementsAre(first));
}

} // namespace
} // namespace pebblenix::test
