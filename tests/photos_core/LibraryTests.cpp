#include "photos_core/DuplicateGrouper.h"
#include "photos_core/LibraryAnalyzer.h"
#include "photos_core/PhotoFixtures.h"
#include "photos_core/PhotoIndexStore.h"
#include "platform/StoredJson.h"

namespace pebblenix::test {
namespace {

using namespace testing;
using Edit = std::function<void(PhotoAssetInfo&)>;

PhotoAssetInfo edited(PhotoAssetInfo asset, const Edit& edit) {
    edit(asset);
    return asset;
}

SimilarGroup groupOf(const PhotoAssetInfo& a, const PhotoAssetInfo& b) {
    return {PhotoGroup::of({&a, &b}), 3};
}

TEST(LibraryAnalyzer, CountsEachAssetInItsFirstCategory) {
    const Edit video = [](auto& asset) {
        asset.mediaKind = MediaKind::video;
        asset.isScreenshot = true;
    };
    std::vector assets{edited(photo("large", 100), video),
                       edited(photo("small", 99), video),
                       edited(photo("unknown", 500), video),
                       edited(photo("screenshot", 1), [](auto& a) { a.isScreenshot = a.isLivePhoto = true; }),
                       edited(photo("live", 2), [](auto& a) { a.isLivePhoto = true; }),
                       photo("regular", 300)};
    assets[2].resources.push_back({.kind = ResourceKind::sidecar});
    const LibraryAnalyzer analyzer{{.largeVideoThreshold = 100}};

    EXPECT_EQ(analyzer.summarize(assets),
              (LibrarySummary{.totalAssets = 6,
                              .totalEstimatedBytes = 1002,
                              .unknownSizeAssets = 1,
                              .byCategory = {{PhotoCategory::largeVideo, {1, 100}},
                                             {PhotoCategory::video, {2, 599}},
                                             {PhotoCategory::screenshot, {1, 1}},
                                             {PhotoCategory::livePhoto, {1, 2}},
                                             {PhotoCategory::regularPhoto, {1, 300}}}}));
    EXPECT_THAT(analyzer.assets(PhotoCategory::video, assets), ElementsAre(assets[1], assets[2]));
}

TEST(DuplicateGrouper, NeedsEveryTraitKnownAndEqual) {
    const std::vector<Edit> differences{
        [](auto& a) { a.mediaKind = MediaKind::other; },
        [](auto& a) { std::swap(a.pixelWidth, a.pixelHeight); },
        [](auto& a) { a.duration = 1; },
        [](auto& a) { a.creationDate = moment(0.01); },
        [](auto& a) { a.resources[0].estimatedBytes = 999; },
        [](auto& a) { a.resources.push_back({.estimatedBytes = 0}); },
    };
    for (const Edit& difference : differences)
        EXPECT_THAT(DuplicateGrouper::groups({photo("a"), edited(photo("b"), difference)}), IsEmpty());

    const std::vector<Edit> gaps{
        [](auto& a) { a.creationDate.reset(); },
        [](auto& a) { a.pixelWidth = 0; },
        [](auto& a) { a.mediaKind = MediaKind::video; },
        [](auto& a) { a.duration = std::numeric_limits<double>::quiet_NaN(); },
        [](auto& a) { a.resources[0].estimatedBytes.reset(); },
        [](auto& a) { a.resources.clear(); },
    };
    for (const Edit& gap : gaps)
        EXPECT_THAT(DuplicateGrouper::groups({edited(photo("a"), gap), edited(photo("b"), gap)}), IsEmpty());
    EXPECT_THAT(DuplicateGrouper::groups({photo("a"), photo("a")}), IsEmpty());
}

TEST(DuplicateGrouper, ListsTheSameGroupsByReclaimableBytesWhateverTheOrder) {
    std::vector assets{photo("c", 40), photo("x", 70), photo("a", 40), photo("y", 70), photo("b", 40)};
    const auto groups = DuplicateGrouper::groups(assets);

    EXPECT_THAT(groups, ElementsAre(FieldsAre(_, ids({"a", "b", "c"}), PhotoAssetID{"a"}, _, 80),
                                    FieldsAre(_, ids({"x", "y"}), PhotoAssetID{"x"}, _, 70)));
    EXPECT_NE(groups[0].id, groups[1].id);
    std::ranges::reverse(assets);
    EXPECT_EQ(DuplicateGrouper::groups(assets), groups);
}

TEST(PhotoGroup, KeepsTheFavoriteThenMostPixelsMostBytesOldestAndFirstID) {
    const std::vector<std::pair<Edit, std::string>> merits{
        {[](auto& a) { a.id = {"0"}; }, "같은 조건"},
        {[](auto& a) { a.creationDate = moment(-1); }, "먼저 촬영"},
        {[](auto& a) { a.resources[0].estimatedBytes = 1001; }, "가장 큰 파일"},
        {[](auto& a) { a.pixelWidth = a.pixelHeight = 100'000; }, "최고 해상도"},
        {[](auto& a) { a.isFavorite = true; }, "즐겨찾기"},
    };
    PhotoAssetInfo rival = photo("a");
    for (const auto& [merit, reason] : merits) {
        const PhotoAssetInfo keeper = edited(photo("z"), merit);
        const PhotoGroup group = PhotoGroup::of({&rival, &keeper});
        EXPECT_EQ(group.recommended, keeper.id);
        EXPECT_EQ(group.reason, reason);
        merit(rival);
    }
}

TEST(PhotoLibraryChanges, ReplaceTouchedAssetsAndDropTheGroupsOfEditedOnes) {
    const PhotoLibraryChanges changes{.upserted = {{"edited"}, {"new"}, {"brief"}},
                                      .deleted = {{"gone"}, {"brief"}}};

    EXPECT_THAT(changes.apply({photo("edited"), photo("gone"), photo("kept")},
                              {photo("edited", 5), photo("brief"), photo("new")}),
                ElementsAre(photo("kept"), photo("edited", 5), photo("new")));
    const SimilarGroup untouched = groupOf(photo("kept"), photo("gone"));
    EXPECT_THAT(changes.prune({groupOf(photo("other"), photo("edited")), untouched}), ElementsAre(untouched));
}

TEST(PhotoIndexStore, GivesBackWhatWasSavedAndNothingOfADamagedFile) {
    const TemporaryHome home;
    const PhotoIndexStore store{home / "new/photo-index.json"};
    const PhotoAssetInfo video{.id = {"여행/\xFF.mov"},
                               .mediaKind = MediaKind::video,
                               .isLivePhoto = true,
                               .duration = 2.5,
                               .isFavorite = true,
                               .resources = {{.id = "r", .kind = ResourceKind::raw}}};
    const PhotoIndexSnapshot snapshot{.savedAt = moment(0.5),
                                      .limitedAccess = true,
                                      .token = noise(64, 1),
                                      .assets = {photo("a"), video},
                                      .similarGroups = {groupOf(photo("a"), video)},
                                      .similarityAnalyzed = true,
                                      .similarityUnavailable = 7};
    store.save(snapshot);
    EXPECT_EQ(store.load(), snapshot);

    const Json sound = parseJson(contentOf(store.fileURL)).value();
    const std::vector<std::pair<std::string, Json>> damages{{"/version", 2},
                                                            {"/assets/0", Json::array({"a"})},
                                                            {"/assets/0/4", 1'000'000'000'000},
                                                            {"/assets/0/9/0/3", -1},
                                                            {"/similarGroups/0/recommended", "stranger"}};
    for (const auto& [place, value] : damages) {
        Json damaged = sound;
        damaged.at(Json::json_pointer(place)) = value;
        writeStoredJson(store.fileURL, damaged);
        EXPECT_EQ(store.load(), std::nullopt) << place;
    }

    store.remove();
    EXPECT_THAT(filesBelow(home.path()), IsEmpty());
    EXPECT_NO_THROW(store.remove());
}

} // namespace
} // namespace pebblenix::test
