#include "photo_library/media/FFmpeg.h"
#include "platform/FileSystem.h"
#include "support/media/MediaFiles.h"

#include <QtEndian>

#include <filesystem>
#include <fstream>

namespace pebblenix::test {
namespace {

/// A video is one frame, shown again every second.
constexpr AVRational frameTime{1, 1};

void check(int result) {
    if (result < 0)
        throw std::runtime_error("cannot make the video");
}

AvPointer<AVCodecContext> openEncoder(QSize size) {
    const AVCodec* kind = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    auto encoder = owned(avcodec_alloc_context3(kind), avcodec_free_context);
    encoder->width = size.width();
    encoder->height = size.height();
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->time_base = frameTime;
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check(avcodec_open2(encoder.get(), kind, nullptr));
    return encoder;
}

AvPointer<AVPacket> encodeFrame(AVCodecContext& encoder, const QImage& image) {
    const auto frame = owned(av_frame_alloc(), av_frame_free);
    frame->width = encoder.width;
    frame->height = encoder.height;
    frame->format = encoder.pix_fmt;
    frame->pts = 0;
    check(av_frame_get_buffer(frame.get(), 0));
    SwsContext* converter =
        sws_getContext(image.width(), image.height(), AV_PIX_FMT_RGB32, encoder.width, encoder.height,
                       encoder.pix_fmt, SWS_POINT, nullptr, nullptr, nullptr);
    const std::uint8_t* const planes[4] = {image.constBits()};
    const int strides[4] = {static_cast<int>(image.bytesPerLine())};
    sws_scale(converter, planes, strides, 0, image.height(), frame->data, frame->linesize);
    sws_freeContext(converter);

    auto packet = owned(av_packet_alloc(), av_packet_free);
    check(avcodec_send_frame(&encoder, frame.get()));
    check(avcodec_send_frame(&encoder, nullptr));
    check(avcodec_receive_packet(&encoder, packet.get()));
    return packet;
}

void pad(const Path& path, std::int64_t bytes) {
    const quint32 boxSize = qToBigEndian(static_cast<quint32>(bytes - fileStatus(path).size));
    std::ofstream(path.string(), std::ios::app).write(reinterpret_cast<const char*>(&boxSize), 4) << "free";
    std::filesystem::resize_file(path.string(), bytes);
}

} // namespace

Path writeVideo(const Path& path, const QImage& frame, const VideoTags& tags) {
    createDirectories(path.parent());
    AVFormatContext* made = nullptr;
    check(avformat_alloc_output_context2(&made, nullptr, path.extension() == "mov" ? "mov" : "mp4", nullptr));
    const std::shared_ptr<AVFormatContext> movie(made, avformat_free_context);
    const auto encoder = openEncoder(frame.size());
    const auto picture = encodeFrame(*encoder, frame);

    AVStream* stream = avformat_new_stream(made, nullptr);
    check(avcodec_parameters_from_context(stream->codecpar, encoder.get()));
    stream->time_base = frameTime;
    if (tags.rotation != 0) {
        auto* matrix = av_stream_new_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(std::int32_t));
        av_display_rotation_set(reinterpret_cast<std::int32_t*>(matrix), tags.rotation);
    }
    if (!tags.recordedAt.empty())
        av_dict_set(&movie->metadata, "creation_time", tags.recordedAt.c_str(), 0);

    check(avio_open(&movie->pb, path.c_str(), AVIO_FLAG_WRITE));
    check(avformat_write_header(made, nullptr));
    for (int second = 0; second < tags.seconds; ++second) {
        picture->duration = av_rescale_q(1, frameTime, stream->time_base);
        picture->pts = picture->dts = second * picture->duration;
        check(av_write_frame(made, picture.get()));
    }
    check(av_write_trailer(made));
    check(avio_closep(&movie->pb));
    if (tags.bytes > 0)
        pad(path, tags.bytes);
    return path;
}

} // namespace pebblenix::test
