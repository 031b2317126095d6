#include "photos_core/PhotoFixtures.h"
#include "photos_core/similarity/SimilarityAnalyzer.h"
#include "photos_core/similarity/SimilarityIndexer.h"
#include "platform/FileHook.h"
#include "support/Processes.h"

#include <atomic>
#include <latch>
#include <random>

namespace pebblenix::test {
namespace {

using namespace testing;

/// Eight by six grey tiles; the same `seed` always gives the same picture.
ThumbnailImage tiles(unsigned seed, int width = 64, std::uint32_t brightening = 0) {
    const std::string greys = noise(48, seed);
    ThumbnailImage image{.width = width, .height = width * 3 / 4};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t grey =
                static_cast<std::uint8_t>(greys[y * 8 / width * 8 + x * 8 / width]) / 2;
            image.pixels.push_back(0xFF000000 | (grey + brightening) * 0x010101);
        }
    }
    return image;
}

ImageSignature signatureOf(const ThumbnailImage& image) {
    return ImageSignature::of(image).value();
}

TEST(ImageSignature, FollowsThePictureAndNotItsSizeOrExposure) {
    for (unsigned seed = 0; seed < 20; ++seed) {
        const ImageSignature original = signatureOf(tiles(seed));
        EXPECT_LE(original.distance(signatureOf(tiles(seed, 32, 20))), 6);
        EXPECT_EQ(original.colorDifference(signatureOf(tiles(seed, 32, 20))), 20);
        EXPECT_GT(original.distance(signatureOf(tiles(seed + 100))), 14);
    }
}

TEST(ImageSignature, SeesNothingInFlatTransparentTinyOrBrokenImages) {
    ThumbnailImage hidden = tiles(1);
    for (std::uint32_t& pixel : hidden.pixels)
        pixel &= 0x00FFFFFF;
    EXPECT_EQ(signatureOf(hidden), (ImageSignature{.hash = 0, .averageColor = {255, 255, 255}}));

    ThumbnailImage grainy = tiles(1);
    std::mt19937 random(1);
    std::ranges::generate(grainy.pixels, [&] { return 0xFF406080 + random() % 3 * 0x010101; });
    EXPECT_TRUE(signatureOf(grainy).isFeatureless());
    EXPECT_TRUE(signatureOf(tiles(1, 4)).isFeatureless());
    EXPECT_EQ(ImageSignature::of({}), std::nullopt);
    EXPECT_EQ(ImageSignature::of({.width = 2, .height = 2, .pixels = {0}}), std::nullopt);
}

class SimilarGroups : public Test {
protected:
    struct Shot {
        /// How many bits of the hash differ from those of the default shot.
        int bits = 0;
        double seconds = 0;
        std::uint8_t red = 0;
        int width = 4000;
        bool isScreenshot = false;
    };

    /// The members of each group, the shots being taken in turn and named "a", "b" and so on.
    std::vector<std::string> groupsOf(const std::vector<Shot>& shots, const SimilarityConfig& config = {}) {
        assets.clear();
        for (const Shot& shot : shots) {
            PhotoAssetInfo& asset = assets.emplace_back(photo({static_cast<char>('a' + assets.size())}));
            asset.creationDate = moment(shot.seconds) + std::chrono::microseconds(assets.size());
            asset.pixelWidth = shot.width;
            asset.isScreenshot = shot.isScreenshot;
            signatures[asset.id] = {.hash = shot.bits == 64 ? 0 : ~std::uint64_t{0} << shot.bits,
                                    .averageColor = {shot.red}};
        }
        groups = SimilarityAnalyzer::analyze(assets, signatures, config);
        std::vector<std::string> members;
        for (const SimilarGroup& group : groups) {
            members.emplace_back();
            for (const PhotoAssetID& id : group.assetIDs)
                members.back() += id.rawValue;
        }
        return members;
    }

    std::vector<PhotoAssetInfo> assets;
    PhotoAssetMap<ImageSignature> signatures;
    std::vector<SimilarGroup> groups;
};

TEST_F(SimilarGroups, EveryLimitHoldsBetweenEveryTwoMembers) {
    EXPECT_THAT(groupsOf({{.bits = 14}, {.bits = 0}, {.bits = 15}}), ElementsAre("ab"));
    EXPECT_EQ(groups.at(0).maxDistance, 14);
    EXPECT_THAT(groupsOf({{.red = 48}, {.red = 0}, {.red = 49}}), ElementsAre("ab"));
    EXPECT_THAT(groupsOf({{.width = 3810}, {.width = 4000}, {.width = 3790}}), ElementsAre("ab"));
    EXPECT_THAT(groupsOf({{.seconds = 0}, {.seconds = 599.9}, {.seconds = 600.1}}), ElementsAre("ab"));
}

TEST_F(SimilarGroups, FlatPicturesAndMerelyAlikeScreenshotsStayApart) {
    EXPECT_THAT(groupsOf({{.bits = 64}, {.bits = 64}}), IsEmpty());
    EXPECT_THAT(groupsOf({{.isScreenshot = true}, {.bits = 2, .isScreenshot = true}}), IsEmpty());
}

TEST_F(SimilarGroups, AShotJoinsTheClosestGroupThatIsOpenAndHasRoom) {
    EXPECT_THAT(groupsOf({{.bits = 0}, {.bits = 20}, {.bits = 12}}), ElementsAre("bc"));
    EXPECT_THAT(groupsOf({{}, {}, {}, {}, {}}, {.maxGroupSize = 3}), ElementsAre("abc", "de"));
    EXPECT_THAT(groupsOf({{}, {.bits = 30}, {}}, {.maxActiveGroups = 2}), ElementsAre("ac"));
    EXPECT_THAT(groupsOf({{}, {.bits = 30}, {}}, {.maxActiveGroups = 1}), IsEmpty());
}

TEST_F(SimilarGroups, AreTheSameWhateverTheOrderAndHoldNoPhotoTwice) {
    EXPECT_THAT(groupsOf({{.bits = 0}, {.bits = 10}, {.bits = 20}, {.bits = 30}, {.bits = 31}}),
                ElementsAre("cde", "ab"));
    for (PhotoAssetInfo& asset : assets)
        asset.creationDate = moment();
    groups = SimilarityAnalyzer::analyze(assets, signatures);
    std::ranges::reverse(assets);
    assets.push_back(assets.front());
    EXPECT_EQ(SimilarityAnalyzer::analyze(assets, signatures), groups);
}

TEST_F(SimilarGroups, PruningKeepsAGroupOnlyWithItsKeeperAndOneMore) {
    groupsOf({{}, {}, {}});
    const auto pruned = [&](const std::vector<PhotoAssetInfo>& left) {
        return SimilarityAnalyzer::prune(groups.at(0), pointersByID(left));
    };
    SimilarGroup expected = groups.at(0);
    expected.assetIDs = ids({"a", "c"});
    expected.reclaimableEstimatedBytes = 7;

    EXPECT_EQ(pruned({photo("a"), photo("c", 7), photo("c", 8)}), expected);
    EXPECT_EQ(pruned({photo("a")}), std::nullopt);
    EXPECT_EQ(pruned({photo("b"), photo("c")}), std::nullopt);
}

class Indexing : public Test {
protected:
    struct Thumbnails final : ThumbnailProviding {
        std::optional<ThumbnailImage> thumbnail(const PhotoAssetID& id, int,
                                                const std::stop_token& stop) const override {
            onRequest(++requests);
            if (id.rawValue == "broken" || stop.stop_requested())
                return std::nullopt;
            return tiles(std::stoi(id.rawValue), 16);
        }

        std::function<void(int)> onRequest = [](int) {};
        mutable std::atomic<int> requests = 0;
    };

    void addPhotos(int count) {
        for (int number = 0; number < count; ++number)
            assets.push_back(photo(std::to_string(number)));
    }

    /// As after a restart: all that it knows comes from the cache's file.
    SimilarityIndexer freshIndexer() {
        thumbnails->requests = 0;
        return {.thumbnails = thumbnails, .cache = std::make_shared<SignatureCache>(cacheFile)};
    }

    std::int64_t savedCount() const {
        const SignatureCache saved(cacheFile);
        return std::ranges::count_if(assets,
                                     [&](const auto& asset) { return saved.signature(asset).has_value(); });
    }

    TemporaryHome home;
    Path cacheFile = home / "new/similarity-cache.json";
    std::shared_ptr<Thumbnails> thumbnails = std::make_shared<Thumbnails>();
    std::vector<PhotoAssetInfo> assets;
};

TEST_F(Indexing, DecodesOnlyPhotosThatAreNewOrEdited) {
    addPhotos(10);
    assets.push_back(photo("broken"));
    assets.push_back({.id = {"video"}, .mediaKind = MediaKind::video});
    std::vector<SimilarityProgress> reports;

    const auto first =
        freshIndexer().index(assets, {}, [&](const auto& report) { reports.push_back(report); });
    EXPECT_THAT(first.signatures, SizeIs(10));
    EXPECT_EQ(first.unavailable, ids({"broken"}));
    EXPECT_FALSE(first.cancelled);
    ASSERT_THAT(reports, SizeIs(11));
    EXPECT_EQ(reports.back(), (SimilarityProgress{.total = 11, .done = 11, .unavailable = 1}));

    assets[3].modificationDate = moment(0.123457);
    EXPECT_EQ(freshIndexer().index(assets).signatures, first.signatures);
    EXPECT_EQ(thumbnails->requests, 2);
}

TEST_F(Indexing, WorksOnFourPhotosAtOnce) {
    addPhotos(4);
    std::latch together(4);
    thumbnails->onRequest = [&](int) { together.arrive_and_wait(); };
    EXPECT_THAT(freshIndexer().index(assets).signatures, SizeIs(4));
}

TEST_F(Indexing, SavesAlongTheWayAndOnAStop) {
    addPhotos(600);
    std::stop_source stop;
    thumbnails->onRequest = [&](int request) {
        if (request == 521) {
            EXPECT_EQ(savedCount(), 500);
            stop.request_stop();
        }
    };
    SimilarityIndexer indexer = freshIndexer();
    indexer.concurrency = 1;

    const SimilarityIndexResult result = indexer.index(assets, stop.get_token());

    EXPECT_TRUE(result.cancelled);
    EXPECT_THAT(result.unavailable, IsEmpty());
    EXPECT_EQ(thumbnails->requests, 521);
    EXPECT_EQ(savedCount(), 520);
}

TEST_F(Indexing, KeepsWhatTwoProcessesSavedAtOnceUntilItIsCleared) {
    addPhotos(200);
    SignatureCache cleared(cacheFile);
    EXPECT_TRUE(succeedsInTwoProcesses([&](int process) {
        SignatureCache cache(cacheFile);
        for (std::size_t number = process; number < assets.size(); number += 2) {
            cache.store(assets[number], {.hash = number});
            cache.save();
        }
        return true;
    }));
    EXPECT_EQ(savedCount(), 200);

    cleared.clear();
    EXPECT_EQ(savedCount(), 0);
}

TEST_F(Indexing, OutlivesAFailedSaveAndMakesUpForIt) {
    addPhotos(1100);
    const SimilarityIndexer indexer = freshIndexer();
    {
        const FileHook full([](FileOperation, const Path&) { return ENOSPC; });
        EXPECT_THAT(indexer.index(assets).signatures, SizeIs(1100));
    }
    indexer.index(assets);
    EXPECT_EQ(savedCount(), 1100);

    indexer.cache->clear();
    EXPECT_EQ(contentOf(cacheFile), "{}");
    EXPECT_EQ(indexer.cache->signature(assets[0]), std::nullopt);
}

TEST_F(Indexing, ADamagedCacheEntryCostsOnlyItself) {
    addPhotos(5);
    writeFile(cacheFile,
              fmt::format(R"({{"0":[{0},5,1,2,3],"1":[{0},5,1,2,256],"2":[{0},"5",1,2,3],"3":[{0}],"4":7}})",
                          assets[0].modificationDate->time_since_epoch().count()));
    EXPECT_EQ(savedCount(), 1);
    writeFile(cacheFile, "[1");
    EXPECT_EQ(savedCount(), 0);
}

} // namespace
} // namespace pebblenix::test
