#pragma once

#include "photo_library/media/MediaFormat.h"
#include "photo_library/media/MediaMetadata.h"

#include <QImage>

namespace pebblenix {

/// Reads one file of one family of formats. Damage never throws: it leaves metadata unsaid and the
/// thumbnail null. The source must outlive the decoder, which serves one call.
class MediaDecoder {
public:
    virtual ~MediaDecoder() = default;

    virtual MediaMetadata metadata() = 0;
    /// Upright, within a square of `maxPixel`.
    virtual QImage thumbnail(int maxPixel) = 0;
};

/// JPEG, PNG, WebP, TIFF and GIF.
std::unique_ptr<MediaDecoder> makeRasterDecoder(MediaSource& source, MediaFormat format);
std::unique_ptr<MediaDecoder> makeHeifDecoder(MediaSource& source);
std::unique_ptr<MediaDecoder> makeMovieDecoder(MediaSource& source);

} // namespace pebblenix
