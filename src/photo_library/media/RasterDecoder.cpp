#include "photo_library/media/ImageTags.h"
#include "photo_library/media/MediaDecoder.h"
#include "photo_library/media/Picture.h"

#include <QImageReader>
#include <QLoggingCategory>

#include <mutex>

namespace pebblenix {
namespace {

/// A JPEG is decoded at an eighth of its width and height, so it may be larger than the others.
constexpr std::int64_t jpegPixelLimit = 256'000'000;

class SourceDevice final : public QIODevice {
public:
    explicit SourceDevice(MediaSource& source) : source_(source) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return source_.size(); }
    bool seek(qint64 position) override {
        source_.seek(position);
        return QIODevice::seek(position);
    }
    bool ranOut() const { return ranOut_; }

private:
    qint64 readData(char* data, qint64 count) override {
        const auto read = static_cast<qint64>(source_.read(data, count));
        if (read > 0 || count == 0)
            return read;
        ranOut_ = true;
        return -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    MediaSource& source_;
    bool ranOut_ = false;
};

void configureReaders() {
    QImageReader::setAllocationLimit(static_cast<int>(decodedPixelLimit * sizeof(QRgb) >> 20) + 1);
    // Every cancelled thumbnail would be logged as a corrupt file.
    QLoggingCategory::setFilterRules("qt.gui.imageio*=false");
}

const char* readerName(MediaFormat format) {
    switch (format) {
    case MediaFormat::jpeg: return "jpeg";
    case MediaFormat::png: return "png";
    case MediaFormat::webp: return "webp";
    case MediaFormat::tiff: return "tiff";
    default: return "gif";
    }
}

class RasterDecoder final : public MediaDecoder {
public:
    RasterDecoder(MediaSource& source, MediaFormat format)
        : source_(source), format_(format), device_(source), reader_(&device_, readerName(format)) {
        static std::once_flag configured;
        std::call_once(configured, configureReaders);
        reader_.setAutoDetectImageFormat(false);
        reader_.setAutoTransform(false);
    }

    MediaMetadata metadata() override {
        const ImageTags tags = ImageTags::read(source_, format_);
        MediaMetadata metadata{.capturedAt = tags.capturedAt, .isFavorite = tags.hasFiveStars};
        if (const QSize size = reader_.size(); !size.isEmpty())
            metadata.size = uprightSize(size, orientation());
        return metadata;
    }

    QImage thumbnail(int maxPixel) override {
        const bool isJpeg = format_ == MediaFormat::jpeg;
        const QSize size = reader_.size();
        if (size.isEmpty() || pixelCount(size) > (isJpeg ? jpegPixelLimit : decodedPixelLimit))
            return {};
        const Orientation turn = orientation();
        reader_.setScaledSize(fittedSize(size, maxPixel));
        QImage image = reader_.read();
        // The missing part of a cut JPEG comes out grey, which would make all such files look alike.
        if (image.isNull() || (isJpeg && device_.ranOut()))
            return {};
        return uprightImage(std::move(image), turn);
    }

private:
    Orientation orientation() {
        if (reader_.supportsOption(QImageIOHandler::ImageTransformation))
            return reader_.transformation();
        return orientationFromExif(ImageTags::read(source_, format_).orientation);
    }

    MediaSource& source_;
    MediaFormat format_;
    SourceDevice device_;
    QImageReader reader_;
};

} // namespace

std::unique_ptr<MediaDecoder> makeRasterDecoder(MediaSource& source, MediaFormat format) {
    return std::make_unique<RasterDecoder>(source, format);
}

} // namespace pebblenix
