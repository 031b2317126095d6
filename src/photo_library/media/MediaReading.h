#pragma once

#include "photo_library/media/MediaMetadata.h"
#include "platform/Path.h"

#include <stop_token>

class QImage;

// None of these fails: a file that is unreadable, damaged, too large or too slow tells nothing.
namespace pebblenix {

/// Of an image or a video.
MediaMetadata readMetadata(const Path& path);
/// Of a RAW file, whose pixel size stays unknown.
MediaMetadata readRawMetadata(const Path& path);
bool sidecarMarksFavorite(const Path& path);

/// Upright, within a square of `maxPixel`; null when there is none or `stop` was triggered.
QImage readThumbnail(const Path& path, int maxPixel, const std::stop_token& stop);

} // namespace pebblenix
