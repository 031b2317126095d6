#include "photo_library/media/ImageTags.h"
#include "photo_library/media/MediaDecoder.h"
#include "photo_library/media/Picture.h"

#include <QtEndian>

#include <libheif/heif.h>

#include <array>

namespace pebblenix {
namespace {

using Context = std::unique_ptr<heif_context, decltype(&heif_context_free)>;
using Handle = std::unique_ptr<heif_image_handle, decltype(&heif_image_handle_release)>;
using Image = std::unique_ptr<heif_image, decltype(&heif_image_release)>;

constexpr int listedItemLimit = 16;
/// The library squares this, and so refuses coded pixels that outgrow what the file declares.
constexpr int decodedEdgeLimit = 16384;

MediaSource& sourceAt(void* pointer) {
    return *static_cast<MediaSource*>(pointer);
}

std::int64_t sourcePosition(void* source) {
    return sourceAt(source).position();
}

int readSource(void* buffer, std::size_t count, void* source) {
    return sourceAt(source).read(buffer, count) == count ? 0 : 1;
}

int seekSource(std::int64_t position, void* source) {
    sourceAt(source).seek(position);
    return 0;
}

heif_reader_grow_status sourceReaches(std::int64_t size, void* source) {
    const bool reaches = size <= sourceAt(source).size() && !sourceAt(source).isAbandoned();
    return reaches ? heif_reader_grow_status_size_reached : heif_reader_grow_status_size_beyond_eof;
}

constexpr heif_reader reader{1, sourcePosition, readSource, seekSource, sourceReaches};

/// The library has turned it upright.
QSize sizeOf(const Handle& image) {
    return {heif_image_handle_get_width(image.get()), heif_image_handle_get_height(image.get())};
}

class HeifDecoder final : public MediaDecoder {
public:
    explicit HeifDecoder(MediaSource& source) {
        [[maybe_unused]] static const heif_error started = heif_init(nullptr);
        context_.reset(heif_context_alloc());
        heif_context_set_maximum_image_size_limit(context_.get(), decodedEdgeLimit);
        // Callers decode several files at once, and the source serves one thread.
        heif_context_set_max_decoding_threads(context_.get(), 0);
        heif_image_handle* primary = nullptr;
        if (heif_context_read_from_reader(context_.get(), &reader, &source, nullptr).code == heif_error_Ok &&
            heif_context_get_primary_image_handle(context_.get(), &primary).code == heif_error_Ok)
            primary_.reset(primary);
    }

    MediaMetadata metadata() override {
        if (!primary_)
            return {};
        const ImageTags tags = readTags();
        return {.size = sizeOf(primary_).expandedTo({0, 0}),
                .capturedAt = tags.capturedAt,
                .isFavorite = tags.hasFiveStars};
    }

    QImage thumbnail(int maxPixel) override {
        if (!primary_)
            return {};
        const Handle embedded = embeddedThumbnail(maxPixel);
        QImage image = embedded ? decode(embedded, maxPixel) : QImage();
        return image.isNull() ? decode(primary_, maxPixel) : image;
    }

private:
    ImageTags readTags() const {
        ImageTags tags;
        std::array<heif_item_id, listedItemLimit> ids{};
        const int count =
            heif_image_handle_get_list_of_metadata_block_IDs(primary_.get(), nullptr, ids.data(), ids.size());
        for (const heif_item_id id : std::span(ids).first(count)) {
            const std::size_t size = heif_image_handle_get_metadata_size(primary_.get(), id);
            if (size < sizeof(quint32) || size > ImageTags::blockLimit)
                continue;
            std::string block(size, '\0');
            heif_image_handle_get_metadata(primary_.get(), id, block.data());
            if (std::string_view(heif_image_handle_get_metadata_type(primary_.get(), id)) != "Exif") {
                tags.addXmp(block);
                continue;
            }
            const std::size_t tiffHeader = sizeof(quint32) + qFromBigEndian<quint32>(block.data());
            tags.addExif(std::string_view(block).substr(std::min(tiffHeader, size)));
        }
        return tags;
    }

    /// One that is large enough decodes in a hundredth of the time of the photo itself.
    Handle embeddedThumbnail(int maxPixel) const {
        std::array<heif_item_id, listedItemLimit> ids{};
        const int count = heif_image_handle_get_list_of_thumbnail_IDs(primary_.get(), ids.data(), ids.size());
        for (const heif_item_id id : std::span(ids).first(count)) {
            heif_image_handle* found = nullptr;
            if (heif_image_handle_get_thumbnail(primary_.get(), id, &found).code != heif_error_Ok)
                continue;
            Handle thumbnail(found, heif_image_handle_release);
            if (const QSize size = sizeOf(thumbnail); std::max(size.width(), size.height()) >= maxPixel)
                return thumbnail;
        }
        return {nullptr, heif_image_handle_release};
    }

    static QImage decode(const Handle& handle, int maxPixel) {
        heif_image* decoded = nullptr;
        if (pixelCount(sizeOf(handle)) > decodedPixelLimit ||
            heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGBA,
                              nullptr)
                    .code != heif_error_Ok)
            return {};
        const Image image(decoded, heif_image_release);
        int stride = 0;
        const std::uint8_t* pixels =
            heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
        if (!pixels)
            return {};
        const QImage view(pixels, heif_image_get_width(decoded, heif_channel_interleaved),
                          heif_image_get_height(decoded, heif_channel_interleaved), stride,
                          QImage::Format_RGBA8888);
        // Scaling to the same size would still share the library's pixels.
        return view.scaled(fittedSize(view.size(), maxPixel), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .copy();
    }

    Context context_{nullptr, heif_context_free};
    Handle primary_{nullptr, heif_image_handle_release};
};

} // namespace

std::unique_ptr<MediaDecoder> makeHeifDecoder(MediaSource& source) {
    return std::make_unique<HeifDecoder>(source);
}

} // namespace pebblenix
