#include "photo_library/FolderThumbnails.h"

#include "photo_library/media/MediaReading.h"

#include <QImage>

namespace pebblenix {
namespace {

ThumbnailImage plainPixels(QImage image) {
    image.convertTo(QImage::Format_ARGB32);
    ThumbnailImage result{.width = image.width(), .height = image.height()};
    result.pixels.reserve(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        result.pixels.insert(result.pixels.end(), row, row + image.width());
    }
    return result;
}

} // namespace

std::optional<ThumbnailImage> FolderThumbnails::thumbnail(const PhotoAssetID& id, int maxPixel,
                                                          const std::stop_token& stop) const {
    try {
        const auto file = folder_.find(id.rawValue);
        if (!file || file->role == FileRole::raw || maxPixel < 1)
            return std::nullopt;
        if (QImage image = readThumbnail(folder_.pathOf(*file), maxPixel, stop); !image.isNull())
            return plainPixels(std::move(image));
    } catch (const std::exception&) {
        // An unreadable folder, or a decoder that ran out of memory.
    }
    return std::nullopt;
}

} // namespace pebblenix
