#include "core/BackgroundActivity.h"
#include "core/ContentHashing.h"
#include "core/Edition.h"
#include "core/FileFingerprint.h"
#include "core/PathPolicy.h"
#include "core/VolumeInfo.h"
#include "platform/Cancelled.h"
#include "platform/FileSystem.h"
#include "platform/StoredJson.h"
#include "support/TemporaryHome.h"

#include <gmock/gmock.h>

namespace pebblenix::test {
namespace {

TEST(PathPolicy, AnswersWithTheFirstRuleThatFails) {
    const TemporaryHome home;
    PathPolicy policy{{home.makeLink("../home-link", home.path()), home / "Tool.app/Contents"},
                      PathPolicy::defaultDeniedRoots()};
    policy.deniedRoots.push_back(home.makeFolder("denied"));
    home.makeLink("etc", Path("/etc"));
    const std::string package = "패키지/보관함 내부는 건드리지 않습니다.";

    const std::vector<std::pair<Path, std::optional<std::string>>> cases{
        {Path("relative"), "절대 경로가 아닙니다."},
        {home / "denied/../a.txt", "상위 경로(..)를 포함합니다."},
        {home.makeLink("dangling", Path("/nowhere")), "심볼릭 링크는 건드리지 않습니다."},
        {home.makeLink("link", home.makeFolder("target")) / ".", "심볼릭 링크는 건드리지 않습니다."},
        {home / "missing", "경로를 확인할 수 없습니다."},
        {home / "etc/passwd", "시스템 보호 위치입니다."},
        {home / "denied", "시스템 보호 위치입니다."},
        {home.path(), "허용된 위치 밖입니다."},
        {writeFile(home.root() / "home2/a.txt", ""), "허용된 위치 밖입니다."},
        {home.write("Tool.APP/Contents/Info.plist"), package},
        {home / "Tool.APP", package},
        {home.write("Photos.photoslibrary/x"), package},
        {home.write("notes.app/todo.txt"), std::nullopt},
        {home.write("Setup.pkg"), std::nullopt},
        {home.write("a.txt"), std::nullopt},
    };
    for (const auto& [path, denial] : cases)
        EXPECT_EQ(policy.evaluate(path).denial, denial) << path.string();

    EXPECT_TRUE(PathPolicy{{home / "Tool.APP"}}.evaluate(home / "Tool.APP/Contents/Info.plist").isAllowed());
    EXPECT_TRUE(PathPolicy::isInsidePackage(home / "notes.app/todo.txt"));
    EXPECT_FALSE(PathPolicy::isInsidePackage(home / "a.txt"));
}

TEST(FileFingerprint, NoticesAReplacementOfTheSameSizeAndDateAndANewEntry) {
    const TemporaryHome home;
    const Path file = home.write("folder/sub/file", "one");
    const auto fileBefore = FileFingerprint::capture(file);
    const auto folderBefore = FileFingerprint::capture(home / "folder");

    moveItem(file, home / "aside");
    File::openForReading(writeFile(file, "two")).setModificationDate(fileBefore.modifiedAt.value());
    EXPECT_NE(FileFingerprint::capture(file), fileBefore);
    EXPECT_EQ(FileFingerprint::capture(home / "folder"), folderBefore);

    home.write("folder/.hidden");
    EXPECT_EQ(FileFingerprint::capture(home / "folder").entryCount, 2);
    EXPECT_THROW(FileFingerprint::capture(home / "missing"), FileError);

    EXPECT_EQ(decodeJson(parseJson(encodeJson(folderBefore.toJson())), FileFingerprint::fromJson),
              folderBefore);
    EXPECT_FALSE(decodeJson(parseJson(R"({"kind":"file"})"), FileFingerprint::fromJson));
}

TEST(VolumeInfo, RatesUsageAtTheExactThresholdsAndForHugeVolumes) {
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    const std::vector<std::tuple<std::int64_t, std::int64_t, UsageLevel>> cases{
        {1000, 151, UsageLevel::normal},
        {1000, 150, UsageLevel::warning},
        {1000, 51, UsageLevel::warning},
        {1000, 50, UsageLevel::critical},
        {1000, 2000, UsageLevel::normal},
        {0, 0, UsageLevel::normal},
        {largest, largest / 2, UsageLevel::normal},
        {largest, largest / 10, UsageLevel::warning}};
    for (const auto& [total, available, level] : cases)
        EXPECT_EQ((VolumeInfo{.totalBytes = total, .availableBytes = available}.usageLevel()), level)
            << available;
}

TEST(VolumeInfo, TheSystemListsItsRootAndAPathBelongsToTheInnermostVolume) {
    EXPECT_EQ(SystemVolumeProvider().volumes().at(0).url, Path("/"));
    const std::vector<VolumeInfo> volumes{
        {.url = Path("/")}, {.url = Path("/data/me")}, {.url = Path("/data")}};
    EXPECT_EQ(volumeHolding(Path("/data/me/a"), volumes), volumes[1]);
    EXPECT_EQ(volumeHolding(Path("/database"), volumes), volumes[0]);
}

TEST(ContentHashing, GivesKnownDigestsAcrossChunks) {
    const TemporaryHome home;
    const std::string abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
    EXPECT_EQ(headDigest(home.write("long", "abcdef"), 3), abc);
    EXPECT_EQ(headDigest(home.write("short", "abc"), 64), abc);
    EXPECT_EQ(fullDigest(home.write("empty", "")),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    for (const std::size_t size : {1U << 20, (2U << 20) + 1}) {
        const Path file = home.write("large", noise(size, 1));
        EXPECT_EQ(fullDigest(file), headDigest(file, size));
    }
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(fullDigest(home / "large", stop.get_token()), Cancelled);
    EXPECT_THROW(fullDigest(home / "missing"), FileError);
}

TEST(BackgroundActivity, LastsFromTheFirstOperationToTheLastEvenWhenOneThrows) {
    BackgroundActivity& activity = BackgroundActivity::shared();
    activity.end();
    activity.run("first", [&] {
        EXPECT_THROW(activity.run("second", [] { throw Cancelled(); }), Cancelled);
        EXPECT_EQ(activity.reason(), "first");
    });
    EXPECT_EQ(activity.reason(), std::nullopt);
}

TEST(Edition, TheStoreLacksThreeFeatures) {
    const auto offeredBy = [](std::string_view name) {
        return std::ranges::count_if(allFeatures,
                                     [&](Feature f) { return offers(editionFromRawValue(name).value(), f); });
    };
    EXPECT_EQ(offeredBy("web"), 9);
    EXPECT_EQ(offeredBy("store"), 6);
    EXPECT_FALSE(editionFromRawValue("Web"));
}

} // namespace
} // namespace pebblenix::test
