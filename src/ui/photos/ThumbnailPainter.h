#pragma once

#include "ui/design/native/PaintedItem.h"
#include "ui/photos/ThumbnailLoader.h"

namespace pebblenix {

/// Paints the thumbnail of `photo` once it is loaded. Another photo, or the item's end, cancels the loading.
class ThumbnailPainter : public pebblenix::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(pebblenix::ThumbnailLoader* loader MEMBER loader_ REQUIRED)
    Q_PROPERTY(pebblenix::PhotoCell photo READ photo WRITE setPhoto)
    Q_PROPERTY(double cornerRadius MEMBER cornerRadius_ NOTIFY changed)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY changed)

public:
    using PaintedItem::PaintedItem;
    ~ThumbnailPainter() override { loading_.request_stop(); }

    PhotoCell photo() const { return photo_; }
    void setPhoto(const PhotoCell& photo);
    bool isLoaded() const { return !image_.isNull(); }

    void paint(QPainter* painter) override;

protected:
    void componentComplete() override;

private:
    void load();
    void setImage(const QImage& image);

    ThumbnailLoader* loader_ = nullptr;
    PhotoCell photo_;
    double cornerRadius_ = 0;
    QImage image_;
    std::stop_source loading_;
};

} // namespace pebblenix
