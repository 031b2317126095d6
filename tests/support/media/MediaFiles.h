#pragma once

#include "platform/Path.h"

#include <QImage>

// Each function gives the bytes of a whole file.
namespace pebblenix::test {

struct PhotoTags {
    /// Local time, as "2024:05:03 14:22:09"; none when empty.
    std::string takenAt;
    /// The digits after the second's decimal point.
    std::string fraction;
    /// As "+09:00".
    std::string zone;
    /// As EXIF numbers it. The pixels are stored as given.
    int orientation = 1;
    int rating = 0;
};

std::string jpegFile(const QImage& image, const PhotoTags& tags = {}, int quality = 85);
std::string pngFile(const QImage& image, const PhotoTags& tags = {});
std::string webpFile(const QImage& image, const PhotoTags& tags = {});
std::string tiffFile(const QImage& image);
/// In shades of grey.
std::string gifFile(const QImage& image);
/// With an embedded thumbnail when one is given. Encoding is slow: keep the pictures small.
std::string heicFile(const QImage& image, const PhotoTags& tags = {}, const QImage& thumbnail = {});
/// A TIFF file, as most RAW files are, with its tags at the far end and no picture that could be shown.
std::string rawFile(const PhotoTags& tags);
std::string xmpFile(int rating);

struct VideoTags {
    int seconds = 2;
    /// As "2024-05-03T05:22:09Z"; none when empty.
    std::string recordedAt;
    /// The degrees by which a player turns it clockwise.
    int rotation = 0;
    /// Pads the file to this size with a hole, which takes no room on the disk.
    std::int64_t bytes = 0;
};

/// Writes a MOV or an MP4, by the extension, that shows `frame`. Makes the folders above it.
Path writeVideo(const Path& path, const QImage& frame, const VideoTags& tags = {});

} // namespace pebblenix::test
