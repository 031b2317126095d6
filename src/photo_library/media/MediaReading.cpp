#include "photo_library/media/MediaReading.h"

#include "photo_library/media/ImageTags.h"
#include "photo_library/media/MediaDecoder.h"
#include "platform/FileError.h"

namespace pebblenix {
namespace {

/// What `read` makes of the whole file, else an empty value.
template <class Read>
auto readSource(const Path& path, const std::stop_token& stop, Read read) {
    using Result = std::invoke_result_t<Read, MediaSource&>;
    try {
        MediaSource source(path, stop);
        Result result = read(source);
        return source.isAbandoned() ? Result{} : result;
    } catch (const FileError&) {
        return Result{};
    }
}

std::unique_ptr<MediaDecoder> decoderFor(MediaSource& source) {
    switch (const MediaFormat format = formatOf(source)) {
    case MediaFormat::unknown: return nullptr;
    case MediaFormat::heif: return makeHeifDecoder(source);
    case MediaFormat::movie: return makeMovieDecoder(source);
    default: return makeRasterDecoder(source, format);
    }
}

} // namespace

MediaMetadata readMetadata(const Path& path) {
    return readSource(path, {}, [](MediaSource& source) {
        const auto decoder = decoderFor(source);
        return decoder ? decoder->metadata() : MediaMetadata{};
    });
}

MediaMetadata readRawMetadata(const Path& path) {
    return readSource(path, {}, [](MediaSource& source) {
        const ImageTags tags = ImageTags::read(source, formatOf(source));
        return MediaMetadata{.capturedAt = tags.capturedAt, .isFavorite = tags.hasFiveStars};
    });
}

bool sidecarMarksFavorite(const Path& path) {
    return readSource(path, {}, [](MediaSource& source) {
        ImageTags tags;
        tags.addXmp(source.bytes(0, ImageTags::blockLimit));
        return tags.hasFiveStars;
    });
}

QImage readThumbnail(const Path& path, int maxPixel, const std::stop_token& stop) {
    return readSource(path, stop, [&](MediaSource& source) {
        const auto decoder = decoderFor(source);
        return decoder ? decoder->thumbnail(maxPixel) : QImage();
    });
}

} // namespace pebblenix
