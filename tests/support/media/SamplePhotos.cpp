#include "support/media/SamplePhotos.h"

#include "support/TemporaryHome.h"
#include "support/media/MediaFiles.h"
#include "support/media/Scenes.h"

#include <fmt/format.h>

namespace pebblenix::test {
namespace {

constexpr QSize videoSize{320, 240};

void addDuplicates(const Path& library) {
    const std::string trip = jpegFile(paintScene(1), {.takenAt = "2024:05:03 19:12:40"});
    for (const char* name : {"여행/IMG_1001.jpg", "받은 사진/IMG_1001.jpg", "받은 사진/IMG_1001 (1).jpg"})
        writeFile(library / name, trip);
    const std::string family = jpegFile(paintScene(11), {.takenAt = "2024:04:06 11:30:05"});
    for (const char* name : {"가족/IMG_1002.jpg", "받은 사진/IMG_1002.jpg"})
        writeFile(library / name, family);
}

void addBursts(const Path& library) {
    for (int shot = 0; shot < 4; ++shot)
        writeFile(
            library / fmt::format("여행/IMG_{}.jpg", 2001 + shot),
            jpegFile(paintScene(21, {640, 480}, 0.004 * shot),
                     {.takenAt = fmt::format("2024:05:04 10:15:0{}", shot), .rating = shot == 1 ? 5 : 0}));
    for (int shot = 0; shot < 3; ++shot)
        writeFile(library / fmt::format("가족/IMG_{}.jpg", 2101 + shot),
                  jpegFile(brightened(paintScene(20, {640, 480}, 0.004 * shot), 5 * shot),
                           {.takenAt = fmt::format("2024:06:15 16:40:1{}", shot)}));
}

void addVideos(const Path& library) {
    writeVideo(library / "동영상/제주 바다.mp4", paintScene(28, videoSize),
               {.seconds = 83, .recordedAt = "2024-07-20T03:00:00Z", .bytes = 120'000'000});
    writeVideo(library / "동영상/생일.mov", paintScene(9, videoSize),
               {.seconds = 12, .recordedAt = "2024-08-11T10:30:00Z"});
}

void addScreenshots(const Path& library) {
    for (int index = 0; index < 3; ++index)
        writeFile(
            library / fmt::format("스크린샷/스크린샷 2024-0{}-12 09.41.00.png", 3 + index),
            pngFile(paintScreenshot(index), {.takenAt = fmt::format("2024:0{}:12 09:41:00", 3 + index)}));
}

void addLivePhotos(const Path& library) {
    for (int index = 0; index < 2; ++index) {
        const std::string stem = fmt::format("가족/IMG_{}", 3001 + index);
        const QImage scene = paintScene(31 + index);
        writeFile(library / (stem + ".jpg"),
                  jpegFile(scene, {.takenAt = fmt::format("2024:07:2{} 13:05:00", 1 + index)}));
        writeVideo(library / (stem + ".mov"), scene.scaled(videoSize), {.seconds = 3});
    }
}

void addEverydayPhotos(const Path& library) {
    for (int index = 0; index < 6; ++index) {
        const PhotoTags tags{.takenAt = fmt::format("2024:0{}:09 08:20:00", 3 + index),
                             .rating = index == 0 ? 5 : 0};
        writeFile(library / fmt::format("일상/IMG_{}.jpg", 4001 + index),
                  jpegFile(paintScene(40 + index), tags));
        if (index == 1)
            writeFile(library / "일상/IMG_4002.dng", rawFile(tags));
    }
}

} // namespace

void addSamplePhotos(const Places& places) {
    for (const auto add :
         {addDuplicates, addBursts, addVideos, addScreenshots, addLivePhotos, addEverydayPhotos})
        add(places.pictures);
}

} // namespace pebblenix::test
