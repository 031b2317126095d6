#include "ui/photos/ThumbnailLoader.h"

#include "ui/support/QtText.h"

namespace pebblenix {
namespace {

/// Twice the side of a cell.
constexpr int maxPixel = 240;

/// An edited photo keeps its id.
QString cacheKey(const PhotoCell& photo) {
    const Date modified = photo.modificationDate.value_or(Date());
    return rowKey(fmt::format("{} {}", modified.time_since_epoch().count(), photo.id.rawValue));
}

QImage middleSquare(const ThumbnailImage& thumbnail) {
    const QImage whole(reinterpret_cast<const uchar*>(thumbnail.pixels.data()), thumbnail.width,
                       thumbnail.height, QImage::Format_ARGB32);
    const int side = std::min(whole.width(), whole.height());
    return whole.copy((whole.width() - side) / 2, (whole.height() - side) / 2, side, side)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

ThumbnailLoader::ThumbnailLoader(std::shared_ptr<const ThumbnailProviding> provider)
    : provider_(std::move(provider)) {
    pool_.setMaxThreadCount(std::min(maxThreads, QThread::idealThreadCount()));
}

void ThumbnailLoader::load(const PhotoCell& photo, const std::stop_token& stop, Loaded loaded) {
    const QString key = cacheKey(photo);
    if (const QImage* kept = cache_.object(key))
        return loaded(*kept);

    pool_.start([this, id = photo.id, key, stop, loaded = std::move(loaded)] {
        if (stop.stop_requested())
            return;
        const std::optional<ThumbnailImage> thumbnail = provider_->thumbnail(id, maxPixel, stop);
        if (!thumbnail)
            return;
        const auto deliver = [this, key, stop, loaded, image = middleSquare(*thumbnail)] {
            cache_.insert(key, new QImage(image), image.sizeInBytes());
            if (!stop.stop_requested())
                loaded(image);
        };
        QMetaObject::invokeMethod(this, deliver, Qt::QueuedConnection);
    });
}

} // namespace pebblenix
