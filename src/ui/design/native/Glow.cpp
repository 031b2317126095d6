#include "ui/design/native/Glow.h"

#include <QPainter>

namespace pebblenix {

void Glow::paint(QPainter* painter) {
    QColor clear = color_;
    clear.setAlpha(0);
    QRadialGradient gradient(center_.x() * width(), center_.y() * height(), reach_);
    gradient.setStops({{0, color_}, {1, clear}});
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawRoundedRect(boundingRect(), cornerRadius_, cornerRadius_);
}

void Glow::geometryChange(const QRectF& geometry, const QRectF& before) {
    // A glow is large and soft: it looks the same from a quarter of the pixels.
    setTextureSize((geometry.size() / 2).toSize());
    PaintedItem::geometryChange(geometry, before);
}

} // namespace pebblenix
