#include "photo_library/media/FFmpeg.h"
#include "photo_library/media/MediaDecoder.h"
#include "photo_library/media/Picture.h"

#include <cmath>
#include <mutex>

namespace pebblenix {
namespace {

using Frame = AvPointer<AVFrame>;

constexpr int bufferSize = 32 << 10;
constexpr int packetLimit = 500;
/// The scaler writes whole vectors, also past the end of a row.
constexpr int rowPadding = 32;

int readSource(void* source, std::uint8_t* buffer, int count) {
    const auto read = static_cast<int>(static_cast<MediaSource*>(source)->read(buffer, count));
    return read > 0 ? read : AVERROR_EOF;
}

std::int64_t seekSource(void* source, std::int64_t position, int origin) {
    if (origin == AVSEEK_SIZE)
        return static_cast<MediaSource*>(source)->size();
    if (origin != SEEK_SET || position < 0)
        return AVERROR(EINVAL);
    static_cast<MediaSource*>(source)->seek(position);
    return position;
}

void releaseInput(AVIOContext** input) {
    FFMPEG(av_freep)(&(*input)->buffer);
    FFMPEG(avio_context_free)(input);
}

QImage scaledImage(const AVFrame& frame, int maxPixel) {
    const QSize size = fittedSize({frame.width, frame.height}, maxPixel);
    const std::unique_ptr<SwsContext, void (*)(SwsContext*)> scaler(
        FFMPEG(sws_getContext)(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                               size.width(), size.height(), AV_PIX_FMT_RGB32, SWS_AREA, nullptr, nullptr,
                               nullptr),
        FFMPEG(sws_freeContext));
    QImage image(size.width() + rowPadding, size.height(), QImage::Format_RGB32);
    if (!scaler || image.isNull())
        return {};
    std::uint8_t* const planes[4] = {image.bits()};
    const int strides[4] = {static_cast<int>(image.bytesPerLine())};
    if (FFMPEG(sws_scale)(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides) <= 0)
        return {};
    return image.copy({{0, 0}, size});
}

class MovieDecoder final : public MediaDecoder {
public:
    explicit MovieDecoder(MediaSource& source) : source_(source) {
        static std::once_flag silenced;
        std::call_once(silenced, FFMPEG(av_log_set_level), AV_LOG_QUIET);
        auto* buffer = static_cast<unsigned char*>(FFMPEG(av_malloc)(bufferSize));
        input_ =
            owned(FFMPEG(avio_alloc_context)(buffer, bufferSize, 0, &source, readSource, nullptr, seekSource),
                  releaseInput);
        AVFormatContext* movie = input_ ? FFMPEG(avformat_alloc_context)() : nullptr;
        if (!movie)
            return;
        movie->pb = input_.get();
        // The format is not guessed: a playlist would have the library open whatever it names.
        if (FFMPEG(avformat_open_input)(&movie, nullptr, FFMPEG(av_find_input_format)("mov"), nullptr) < 0)
            return;
        movie_ = owned(movie, FFMPEG(avformat_close_input));
        for (AVStream* stream : std::span(movie->streams, movie->nb_streams)) {
            const bool isCoverArt = (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
            if (!video_ && !isCoverArt && stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
                video_ = stream;
            else
                stream->discard = AVDISCARD_ALL;
        }
    }

    MediaMetadata metadata() override {
        if (!video_)
            return {};
        QSize size(video_->codecpar->width, video_->codecpar->height);
        // For some older codecs only a frame tells.
        if (const Frame frame = size.isEmpty() ? decodeFrame() : nullptr)
            size = {frame->width, frame->height};
        return {.size = uprightSize(size.expandedTo({0, 0}), orientation()),
                .duration = std::max(0.0, static_cast<double>(video_->duration) * av_q2d(video_->time_base)),
                .capturedAt = captureDate()};
    }

    QImage thumbnail(int maxPixel) override {
        const Frame frame = video_ ? decodeFrame() : nullptr;
        return frame ? uprightImage(scaledImage(*frame, maxPixel), orientation()) : QImage();
    }

private:
    Orientation orientation() const {
        std::size_t size = 0;
        const auto* matrix = FFMPEG(av_stream_get_side_data)(video_, AV_PKT_DATA_DISPLAYMATRIX, &size);
        if (!matrix || size < 9 * sizeof(std::int32_t))
            return {};
        const double counterclockwise =
            FFMPEG(av_display_rotation_get)(reinterpret_cast<const std::int32_t*>(matrix));
        switch (std::isfinite(counterclockwise) ? std::lround(counterclockwise / 90) : 0) {
        case 0: return {};
        case -1: return QImageIOHandler::TransformationRotate90;
        case 1: return QImageIOHandler::TransformationRotate270;
        default: return QImageIOHandler::TransformationRotate180;
        }
    }

    std::optional<Date> captureDate() const {
        // A phone keeps the moment of recording in the first; the second may be that of an export.
        for (const char* key : {"com.apple.quicktime.creationdate", "creation_time"}) {
            const AVDictionaryEntry* entry = FFMPEG(av_dict_get)(movie_->metadata, key, nullptr, 0);
            std::int64_t microseconds = 0;
            if (entry && FFMPEG(av_parse_time)(&microseconds, entry->value, 0) == 0 && microseconds > 0)
                return Date(std::chrono::microseconds(microseconds));
        }
        return std::nullopt;
    }

    Frame decodeFrame() {
        const AVCodec* kind = FFMPEG(avcodec_find_decoder)(video_->codecpar->codec_id);
        const auto codec = owned(FFMPEG(avcodec_alloc_context3)(kind), FFMPEG(avcodec_free_context));
        const auto packet = owned(FFMPEG(av_packet_alloc)(), FFMPEG(av_packet_free));
        Frame frame = owned(FFMPEG(av_frame_alloc)(), FFMPEG(av_frame_free));
        if (!kind || !codec || !packet || !frame)
            return nullptr;
        codec->max_pixels = decodedPixelLimit;
        if (FFMPEG(avcodec_parameters_to_context)(codec.get(), video_->codecpar) < 0 ||
            FFMPEG(avcodec_open2)(codec.get(), kind, nullptr) < 0)
            return nullptr;

        // Many videos begin in black.
        if (video_->duration > 0)
            FFMPEG(av_seek_frame)(movie_.get(), video_->index, video_->duration / 10, AVSEEK_FLAG_BACKWARD);
        for (int count = 0; count < packetLimit && !source_.isAbandoned(); ++count) {
            const bool isAtEnd = FFMPEG(av_read_frame)(movie_.get(), packet.get()) < 0;
            if (isAtEnd || packet->stream_index == video_->index)
                FFMPEG(avcodec_send_packet)(codec.get(), isAtEnd ? nullptr : packet.get());
            FFMPEG(av_packet_unref)(packet.get());
            if (FFMPEG(avcodec_receive_frame)(codec.get(), frame.get()) == 0)
                return frame;
            if (isAtEnd)
                break;
        }
        return nullptr;
    }

    MediaSource& source_;
    AvPointer<AVIOContext> input_;
    AvPointer<AVFormatContext> movie_;
    AVStream* video_ = nullptr;
};

} // namespace

std::unique_ptr<MediaDecoder> makeMovieDecoder(MediaSource& source) {
    return std::make_unique<MovieDecoder>(source);
}

} // namespace pebblenix
