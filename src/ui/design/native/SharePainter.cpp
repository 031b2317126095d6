#include "ui/design/native/SharePainter.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace pebblenix {

std::vector<SharePainter::Share> SharePainter::shares() const {
    std::vector<Share> result;
    for (const QVariant& entry : shares_) {
        const QVariantMap fields = entry.toMap();
        const double weight = fields["weight"].toDouble();
        result.push_back({.weight = std::isfinite(weight) ? std::max(weight, 0.0) : 0,
                          .color = fields["color"].value<QColor>(),
                          .hatched = fields["hatched"].toBool()});
    }
    return result;
}

void SharePainter::fillTrack(QPainter& painter, const QPainterPath& shape) const {
    painter.fillPath(shape, trackColor_);
}

void SharePainter::fillShare(QPainter& painter, const QPainterPath& shape, const Share& share) const {
    if (!share.hatched) {
        painter.fillPath(shape, share.color);
        return;
    }
    constexpr double stripeWidth = 1.5;
    painter.save();
    painter.setClipPath(shape);
    painter.strokePath(stripes(), QPen(hatchColor_, stripeWidth));
    painter.restore();
}

QPainterPath SharePainter::stripes() const {
    constexpr double stripeDistance = 6;
    QPainterPath path;
    for (double x = -height(); x < width(); x += stripeDistance) {
        path.moveTo(x, height());
        path.lineTo(x + height(), 0);
    }
    return path;
}

} // namespace pebblenix
