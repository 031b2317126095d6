#include "photos_core/PhotoFixtures.h"
#include "photos_core/backup/BackupNames.h"
#include "photos_core/backup/ProgressTracker.h"

namespace pebblenix::test {
namespace {

using namespace testing;

PhotoAssetInfo named(const std::string& fileName, std::optional<Date> captured = moment()) {
    PhotoAssetInfo asset = photo(fileName);
    asset.resources[0].originalFilename = fileName;
    asset.creationDate = captured;
    return asset;
}

struct FixedFreeSpace final : FreeSpaceProviding {
    explicit FixedFreeSpace(std::optional<std::int64_t> free) : bytes(free) {}
    std::optional<std::int64_t> freeBytes(const Path&) const override { return bytes; }

    std::optional<std::int64_t> bytes;
};

TEST(BackupNames, AreValidOnEveryVolumeAndUniqueWithoutRegardToCase) {
    std::string longName;
    for (int count = 0; count < 100; ++count)
        longName += "가";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"../../etc/passwd", "_.._.._etc_passwd"},
        {"a:b*c?\"<>|\\\n.jpg", "_a_b_c_______.jpg"},
        {"a_b_c_______.JPG", "(2)_a_b_c_______.JPG"},
        {"bad\xFF.png. ", "_bad_.png"},
        {"..", "_"},
        {"École.jpg", "_École.jpg"},
        {"école.jpg", "(2)_école.jpg"},
        {"바다 (1).jpg", "_바다 (1).jpg"},
        {"바다 (1).jpg", "(2)_바다 (1).jpg"},
        {longName + ".HEIC", "_" + longName.substr(0, 180) + ".HEIC"},
        {longName + "나.HEIC", "(2)_" + longName.substr(0, 180) + ".HEIC"},
    };
    BackupNames names;
    for (const auto& [original, expected] : cases)
        EXPECT_THAT(names.assign(named(original)), ElementsAre("2026/03/20260309-143000" + expected));

    EXPECT_THAT(names.assign(named("CON", std::nullopt)), ElementsAre("날짜 없음/undated_CON"));
    EXPECT_THAT(names.assign(named("CON", dateFromSecondsSince1970(1e300))),
                ElementsAre("날짜 없음/undated(2)_CON"));

    PhotoAssetInfo twins = named("t.jpg");
    twins.resources.push_back({.originalFilename = "T.JPG"});
    EXPECT_THAT(names.assign(twins), ElementsAre(EndsWith("0_t.jpg"), EndsWith("(2)_T.JPG")));
}

TEST(BackupPlanner, HasEnoughSpaceOnlyWhenTheKnownSizesAreKnownToFit) {
    PhotoAssetInfo live = photo("live", 300);
    live.resources.push_back({.id = "clip", .kind = ResourceKind::pairedVideo});
    const std::vector assets{photo("a", 700), live, photo("a", 5)};

    using Case = std::pair<std::optional<std::int64_t>, bool>;
    for (const auto& [free, isEnough] : {Case{1000, true}, Case{999, false}, Case{std::nullopt, false}}) {
        const BackupPlan plan =
            BackupPlanner{std::make_shared<FixedFreeSpace>(free)}.plan(assets, Path("/backup"), moment());
        EXPECT_EQ(plan.hasEnoughSpace, isEnough);
        EXPECT_EQ(plan.estimatedBytes, 1000);
        EXPECT_EQ(plan.unknownSizeResources, 1);
        EXPECT_EQ(plan.job.count(VerifyState::pending), 3);
    }
    EXPECT_EQ(SystemFreeSpace().freeBytes(TemporaryHome() / "missing"), std::nullopt);
}

TEST(ProgressTracker, SmoothsTheSpeedOfSamplesThatLieFarEnoughApart) {
    BackupJob job{.items = {{.state = VerifyState::failed}}};
    ProgressTracker tracker{.estimatedTotalBytes = 1000};
    const auto after = [&](std::int64_t bytes, double seconds) {
        job.items.push_back({.state = VerifyState::verified, .writtenBytes = bytes});
        return tracker.update(job, moment(seconds));
    };

    EXPECT_EQ(after(100, 0).etaSeconds, std::nullopt);
    EXPECT_EQ(after(100, 0.1).bytesPerSecond, std::nullopt);
    EXPECT_EQ(after(100, 1), (BackupProgress{.verifiedItems = 3,
                                             .failedItems = 1,
                                             .totalItems = 4,
                                             .bytesDone = 300,
                                             .bytesPerSecond = 200,
                                             .etaSeconds = 3.5,
                                             .estimatedTotalBytes = 1000}));
    EXPECT_THAT(after(100, 2).bytesPerSecond, Optional(DoubleEq(170)));
    job.items.clear();
    EXPECT_THAT(after(0, 3).bytesPerSecond, Optional(DoubleEq(119)));
    EXPECT_EQ(after(5000, 4).etaSeconds, 0);
}

} // namespace
} // namespace pebblenix::test
