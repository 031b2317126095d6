#include "advanced_ui/apps/IconPainter.h"

#include <QPainter>
#include <QQuickWindow>

namespace pebblenix {

IconPainter::IconPainter(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &IconPainter::changed, this, [this] { update(); });
}

void IconPainter::paint(QPainter* painter) {
    const auto image = image_.value<QImage>();
    if (image.isNull())
        return;
    QRectF frame({}, QSizeF(image.size()).scaled(size(), Qt::KeepAspectRatio));
    frame.moveCenter(boundingRect().center());
    // The painter's own scaling skips pixels when it shrinks by much.
    const QSize pixels = (frame.size() * window()->effectiveDevicePixelRatio()).toSize();
    painter->drawImage(frame, image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace pebblenix
