#include "photo_library/LiveLibrary.h"
#include "photos_core/similarity/SimilarityAnalyzer.h"
#include "photos_core/similarity/SimilarityIndexer.h"
#include "support/media/SamplePhotos.h"

#include <QTransform>

namespace pebblenix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LiveSimilarity : public LiveLibrary {
protected:
    std::set<Names> similarGroups() const {
        const auto assets = load().assets;
        const auto index = SimilarityIndexer{services.thumbnails, services.signatureCache}.index(assets);
        EXPECT_THAT(index.unavailable, IsEmpty());
        std::set<Names> groups;
        for (const SimilarGroup& group : SimilarityAnalyzer::analyze(assets, index.signatures))
            groups.insert(namesOf(group.assetIDs));
        return groups;
    }

    /// One moment for all, so that only the pictures keep them apart.
    const PhotoTags moment{.takenAt = "2024:05:03 14:22:09"};
};

TEST_F(LiveSimilarity, GroupsEveryVersionOfAShotAndNoTwoShots) {
    std::set<Names> expected;
    for (unsigned number = 0; number < 14; ++number) {
        const QImage shot = paintScene(number);
        const QImage half = shot.scaledToWidth(320, Qt::SmoothTransformation);
        Files versions{
            {"original.jpg", jpegFile(shot, moment)},
            {"resized.jpg", jpegFile(shot.scaledToWidth(200, Qt::SmoothTransformation), moment)},
            {"recompressed.jpg", jpegFile(shot, moment, 15)},
            {"brightened.jpg", jpegFile(brightened(shot, 14), moment)},
            {"rotated.jpg", jpegFile(shot.transformed(QTransform().rotate(-90)),
                                     {.takenAt = moment.takenAt, .orientation = 6})},
            {"next in burst.jpg", jpegFile(paintScene(number, shot.size(), 0.01), moment)},
            {"exported.png", pngFile(half, moment)},
        };
        if (number == 0)
            versions["converted.heic"] = heicFile(half, moment);
        Names group;
        for (const auto& [name, content] : versions)
            write(group.emplace_back(fmt::format("{}/{}", number, name)), content);
        expected.insert(group);
    }
    EXPECT_EQ(similarGroups(), expected);
}

TEST_F(LiveSimilarity, KeepsDifferentLandscapesApart) {
    for (unsigned number = 100; number < 160; ++number)
        writePhoto(fmt::format("{}.jpg", number), number, moment);
    EXPECT_THAT(similarGroups(), IsEmpty());
}

TEST_F(LiveSimilarity, KeepsScreenshotsOfOneLayoutApart) {
    for (unsigned number = 0; number < 20; ++number)
        write(fmt::format("Screenshot {}.png", number), pngFile(paintScreenshot(number), moment));
    write("Screenshot 7 again.png", pngFile(paintScreenshot(7), {.takenAt = "2024:05:03 14:22:30"}));
    EXPECT_THAT(similarGroups(), ElementsAre(Names{"Screenshot 7 again.png", "Screenshot 7.png"}));
}

TEST_F(LiveSimilarity, KeepsFlatPicturesApart) {
    for (const QRgb color :
         {0xFF000000, 0xFF141414, 0xFFFFFFFF, 0xFFF0EBE0, 0xFF3060C0, 0xFF3878C8, 0x00FF0000U}) {
        QImage flat(320, 240, QImage::Format_ARGB32);
        flat.fill(color);
        write(fmt::format("{:x}.png", color), pngFile(flat, moment));
    }
    EXPECT_THAT(similarGroups(), IsEmpty());
}

TEST_F(LiveSimilarity, FindsTheBurstsAndTheCopiesAmongTheSamplePhotos) {
    addSamplePhotos(home.places());
    EXPECT_THAT(
        similarGroups(),
        ElementsAre(
            Names{"가족/IMG_1002.jpg", "받은 사진/IMG_1002.jpg"},
            Names{"가족/IMG_2101.jpg", "가족/IMG_2102.jpg", "가족/IMG_2103.jpg"},
            Names{"받은 사진/IMG_1001 (1).jpg", "받은 사진/IMG_1001.jpg", "여행/IMG_1001.jpg"},
            Names{"여행/IMG_2001.jpg", "여행/IMG_2002.jpg", "여행/IMG_2003.jpg", "여행/IMG_2004.jpg"}));
}

} // namespace
} // namespace pebblenix::test
