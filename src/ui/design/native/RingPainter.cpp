#include "ui/design/native/RingPainter.h"

#include <QPainter>
#include <QPainterPath>

namespace pebblenix {
namespace {

/// The band inside `outer` from `start` on, both it and `length` in turns clockwise from the top.
QPainterPath band(const QRectF& outer, double thickness, double start, double length) {
    const QRectF inner = outer.adjusted(thickness, thickness, -thickness, -thickness);
    const double from = 90 - 360 * start;
    const double sweep = -360 * length;
    QPainterPath path;
    path.arcMoveTo(outer, from);
    path.arcTo(outer, from, sweep);
    path.arcTo(inner, from + sweep, -sweep);
    path.closeSubpath();
    return path;
}

} // namespace

void RingPainter::paint(QPainter* painter) {
    fillTrack(*painter, band(boundingRect(), lineWidth_, 0, 1));
    double start = 0;
    for (const Share& slice : shares()) {
        if (slice.weight > 0)
            fillShare(*painter, band(boundingRect(), lineWidth_, start, slice.weight), slice);
        start += slice.weight;
    }
}

} // namespace pebblenix
