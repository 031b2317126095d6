#include "ui/photos/ThumbnailPainter.h"

#include <QPainter>

namespace pebblenix {

void ThumbnailPainter::setPhoto(const PhotoCell& photo) {
    const bool isSamePicture = photo.id == photo_.id && photo.modificationDate == photo_.modificationDate;
    photo_ = photo;
    if (!isSamePicture && isComponentComplete())
        load();
}

void ThumbnailPainter::paint(QPainter* painter) {
    if (!isLoaded())
        return;
    QBrush picture(image_);
    picture.setTransform(QTransform::fromScale(width() / image_.width(), height() / image_.height()));
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(picture);
    painter->drawRoundedRect(boundingRect(), cornerRadius_, cornerRadius_);
}

void ThumbnailPainter::componentComplete() {
    PaintedItem::componentComplete();
    load();
}

void ThumbnailPainter::load() {
    std::exchange(loading_, {}).request_stop();
    setImage({});
    loader_->load(photo_, loading_.get_token(), [this](const QImage& image) { setImage(image); });
}

void ThumbnailPainter::setImage(const QImage& image) {
    image_ = image;
    Q_EMIT changed();
}

} // namespace pebblenix
