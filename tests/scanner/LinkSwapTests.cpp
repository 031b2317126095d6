#include "Scans.h"
#include "platform/FileSystem.h"
#include "scanner/DuplicateFinder.h"
#include "scanner/StorageIndexUpdater.h"
#include "support/LinkSwap.h"

namespace pebblenix::test {
namespace {

std::int64_t filesIn(const StorageIndex& index) {
    return StorageScanner::defaultResult(index).breakdown.perCategory.total().count;
}

TEST(LinkSwaps, AScanRacingThemMeasuresOnlyTheHome) {
    const TemporaryHome home;
    for (const char* folder : {"swapped", "docs/inner/swapped"}) {
        for (int file = 0; file < 5; ++file)
            home.write(fmt::format("{}/{}", folder, file), "same");
    }
    for (int file = 0; file < 20; ++file)
        home.write(fmt::format("docs/{}", file), "same");
    for (int file = 0; file < 200; ++file)
        writeFile(home.root() / fmt::format("outside/{}/{}", file % 4, file), "same");
    const StorageIndex measured = indexOf(home.path());
    const std::int64_t homeFiles = filesIn(measured);
    ASSERT_EQ(homeFiles, 30);

    const FileChanges changes{.folders = {home.path(), home / "docs/inner"},
                              .recursive = {home / "swapped", home / "docs/inner/swapped"}};
    const DuplicateFinder finder{.trash = Trash(home.places()), .minBytes = 1};
    const std::pair<const char*, std::function<std::int64_t()>> measurements[] = {
        {"scan", [&] { return filesIn(indexOf(home.path())); }},
        {"refresh", [&] { return filesIn(StorageIndexUpdater::update(measured, changes, Date()).value()); }},
        {"duplicate search",
         [&] {
             std::int64_t grouped = 0;
             for (const DuplicateGroup& group : finder.find(scannedFiles(home.path())).groups)
                 grouped += std::ssize(group.files);
             return grouped;
         }},
    };
    for (const auto& [name, measure] : measurements) {
        const LinkSwapper first(home / "swapped", home.root() / "outside");
        const LinkSwapper second(home / "docs/inner/swapped", home.root() / "outside/0");
        for (int round = 0; round < 100; ++round) {
            // A folder listed under both names of the exchange counts twice, but a link's target holds more.
            const std::int64_t files = measure();
            if (files > homeFiles + 10) {
                ADD_FAILURE() << name << " counted " << files << " files in round " << round;
                break;
            }
        }
        EXPECT_GT(first.swaps() + second.swaps(), 0) << name;
    }
}

} // namespace
} // namespace pebblenix::test
