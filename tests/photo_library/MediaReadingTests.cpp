#include "photo_library/LiveLibrary.h"
#include "platform/FileHook.h"
#include "platform/FileStatus.h"

#include <QTransform>

#include <random>

namespace pebblenix::test {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

constexpr Date thirdOfMay = std::chrono::sys_days(2024y / 5 / 3);

class MediaReading : public LiveLibrary {
protected:
    /// The mean difference in brightness between the asset's thumbnail and `expected`, from 0 to 255.
    int differenceTo(const QImage& expected, const std::string& id, int maxPixel = 64) const {
        const ThumbnailImage image = thumbnail(id, maxPixel).value();
        const QImage small =
            expected.scaled(maxPixel, maxPixel, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (QSize(image.width, image.height) != small.size())
            return 255;
        int sum = 0;
        for (int index = 0; index < image.width * image.height; ++index)
            sum += std::abs(qGray(image.pixels[index]) -
                            qGray(small.pixel(index % image.width, index / image.width)));
        return sum / (image.width * image.height);
    }

    Files everyFormat(const PhotoTags& tags) const {
        return {{"jpg", jpegFile(scene, tags)},
                {"png", pngFile(scene, tags)},
                {"webp", webpFile(scene, tags)},
                {"heic", heicFile(scene, tags)},
                {"tiff", tiffFile(scene)},
                {"gif", gifFile(scene)},
                {"mp4", contentOf(writeVideo(home / "video.mp4", scene))},
                {"mov", contentOf(writeVideo(home / "video.mov", scene))}};
    }

    static QImage turned(const QImage& image, int degrees) {
        return image.transformed(QTransform().rotate(degrees));
    }

    static constexpr int alike = 8;
    const QImage scene = paintScene(1, {256, 192});
};

TEST_F(MediaReading, ReadsTheSizeTheTagsAndThePictureOfEveryFormat) {
    const PhotoTags tags{.takenAt = "2024:05:03 14:22:09", .fraction = "25", .zone = "+09:00", .rating = 5};
    for (const auto& [extension, content] : everyFormat(tags)) {
        const std::string id = extension + "." + extension;
        SCOPED_TRACE(id);
        const Path file = write(id, content);
        const PhotoAssetInfo info = asset(id);
        const bool isTagged = std::set{"jpg"s, "png"s, "webp"s, "heic"s}.contains(extension);
        EXPECT_EQ(QSize(info.pixelWidth, info.pixelHeight), scene.size());
        EXPECT_EQ(info.creationDate,
                  isTagged ? thirdOfMay + 5h + 22min + 9250ms : fileStatus(file).modifiedAt);
        EXPECT_EQ(info.isFavorite, isTagged);
        EXPECT_EQ(info.estimatedBytes(), std::ssize(content));
        EXPECT_LT(differenceTo(scene, id), alike);
        EXPECT_EQ(thumbnail(id, 1000).value().width, scene.width());

        write("mislabelled.jpeg", content);
        EXPECT_LT(differenceTo(scene, "mislabelled.jpeg"), alike);
    }
}

TEST_F(MediaReading, StandsPhotosAndVideosUpright) {
    const std::vector<QImage> storedByOrientation{scene,
                                                  scene.mirrored(true, false),
                                                  turned(scene, 180),
                                                  scene.mirrored(false, true),
                                                  turned(scene, 90).mirrored(true, false),
                                                  turned(scene, 270),
                                                  turned(scene, 90).mirrored(false, true),
                                                  turned(scene, 90)};
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QImage& stored = storedByOrientation[orientation - 1];
        write(fmt::format("{}.jpg", orientation), jpegFile(stored, {.orientation = orientation}));
        write(fmt::format("{}.png", orientation), pngFile(stored, {.orientation = orientation}));
    }
    write("turned.heic", heicFile(turned(scene, 270), {.orientation = 6}));
    for (const int degrees : {90, 180, 270})
        writeVideo(pictures / fmt::format("{}.mov", degrees), turned(scene, -degrees), {.rotation = degrees});

    const auto assets = load().assets;
    EXPECT_EQ(assets.size(), 20U);
    for (const PhotoAssetInfo& info : assets) {
        EXPECT_EQ(QSize(info.pixelWidth, info.pixelHeight), scene.size()) << info.id.rawValue;
        EXPECT_LT(differenceTo(scene, info.id.rawValue), alike) << info.id.rawValue;
    }
}

TEST_F(MediaReading, ReadsTheLengthAndTheDateOfAVideo) {
    writeVideo(pictures / "a.mp4", scene, {.seconds = 83, .recordedAt = "2024-05-03T05:22:09Z"});
    const PhotoAssetInfo video = asset("a.mp4");
    EXPECT_EQ(video.mediaKind, MediaKind::video);
    EXPECT_DOUBLE_EQ(video.duration, 83);
    EXPECT_EQ(video.creationDate, thirdOfMay + 5h + 22min + 9s);
}

TEST_F(MediaReading, TakesADateWithoutAZoneAsLocalAndIgnoresAnImpossibleOne) {
    write("lone.dng", rawFile({.takenAt = "2024:07:03 14:22:09"}));
    const std::tm local = localTime(asset("lone.dng").creationDate.value());
    EXPECT_EQ(std::tuple(local.tm_mon, local.tm_mday, local.tm_hour), std::tuple(6, 3, 14));
    EXPECT_FALSE(thumbnail("lone.dng"));

    for (const char* date : {"0000:00:00 00:00:00", "2024:02:31 10:00:00", "    :  :     :  :  ", "%n%s"}) {
        const Path file = writePhoto("a.jpg", 1, {.takenAt = date});
        EXPECT_EQ(asset("a.jpg").creationDate, fileStatus(file).modifiedAt) << date;
    }
}

TEST_F(MediaReading, FiveStarsInAnyOfItsFilesMakeAFavourite) {
    for (const int rating : {4, 5}) {
        writePhoto("exif.jpg", 1, {.rating = rating});
        writePhoto("sidecar.jpg", 1);
        write("sidecar.xmp", fmt::format("<xmp:Rating>{}</xmp:Rating>", rating));
        writePhoto("twin.jpg", 1);
        write("twin.dng", rawFile({.rating = rating}));
        std::string packet = "http://ns.adobe.com/xap/1.0/\0"s + xmpFile(rating);
        packet.resize(0x1FE, ' ');
        write("embedded.jpg", jpegFile(scene).insert(2, "\xFF\xE1\x02\x00"s + packet));
        for (const PhotoAssetInfo& info : load().assets)
            EXPECT_EQ(info.isFavorite, rating == 5) << info.id.rawValue;
    }
}

TEST_F(MediaReading, UsesTheThumbnailInsideAHeicWhenItIsLargeEnough) {
    const QImage embedded = paintScene(2, {128, 96});
    write("a.heic", heicFile(scene, {}, embedded));
    EXPECT_LT(differenceTo(embedded, "a.heic", 64), alike);
    EXPECT_LT(differenceTo(scene, "a.heic", 200), alike);
}

TEST_F(MediaReading, AStopInTheMiddleOfDecodingGivesNothingAndReadsNoFurther) {
    write("a.jpg", jpegFile(paintScene(1, {2000, 1500})));
    std::stop_source stop;
    int reads = 0;
    const FileHook hook([&](FileOperation operation, const Path&) {
        if (operation == FileOperation::read && ++reads == 8)
            stop.request_stop();
        return 0;
    });
    EXPECT_FALSE(services.thumbnails->thumbnail({"a.jpg"}, 64, stop.get_token()));
    EXPECT_EQ(reads, 8);
}

TEST_F(MediaReading, AFileThatIsNoWholePictureIsAnAssetWithoutAThumbnail) {
    const std::string photo = jpegFile(scene);
    std::string vast = photo;
    vast.replace(vast.find("\xFF\xC0") + 5, 4, "\xFD\xE8\xFD\xE8");
    const Path secret = writeVideo(home / "secret.mp4", scene);
    const Files files{
        {"empty.jpg", ""},
        {"noise.heic", noise(5000, 1)},
        {"cut.jpg", photo.substr(0, photo.size() / 2)},
        {"cut png.png", pngFile(scene).substr(0, 2000)},
        {"vast.jpg", vast},
        {"vast gif.gif", gifFile(scene).replace(6, 4, "\xFF\xFF\xFF\xFF")},
        {"drawing.png", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"><rect/></svg>)"},
        {"playlist.mp4", "ffconcat version 1.0\nfile " + secret.string() + "\n"},
    };
    for (const auto& [name, content] : files) {
        write(name, content);
        EXPECT_EQ(asset(name).estimatedBytes(), std::ssize(content));
        EXPECT_FALSE(thumbnail(name)) << name;
    }
}

TEST_F(MediaReading, SurvivesDamageAnywhereInAFileOfAnyFormat) {
    constexpr std::size_t variants = 24;
    constexpr std::size_t headerBytes = 700;
    std::mt19937 random(1);
    const PhotoTags tags{.takenAt = "2024:05:03 14:22:09", .zone = "+09:00"};
    Files files = everyFormat(tags);
    files["dng"] = rawFile(tags);
    for (const auto& [extension, content] : files) {
        for (std::size_t variant = 0; variant < variants; ++variant) {
            std::string damaged = content;
            for (int count = 0; count < 6; ++count) {
                // Tags and indexes lie at one end of a file or the other.
                const std::size_t depth = random() % headerBytes;
                damaged[variant % 2 ? depth : damaged.size() - 1 - depth] = static_cast<char>(random());
            }
            if (variant % 3 == 0)
                damaged.resize(random() % damaged.size());
            write(fmt::format("{0}/{1}.{0}", extension, variant), damaged);
        }
    }

    const auto assets = load().assets;
    EXPECT_EQ(assets.size(), files.size() * variants);
    for (const PhotoAssetInfo& info : assets) {
        EXPECT_TRUE(info.pixelWidth >= 0 && info.duration >= 0 && std::isfinite(info.duration));
        if (const auto image = thumbnail(info.id.rawValue)) {
            EXPECT_LE(std::max(image->width, image->height), 64);
        }
    }
    services.photoIndex->save({.assets = assets});
    EXPECT_EQ(services.photoIndex->load().value().assets, assets);
}

} // namespace
} // namespace pebblenix::test
