#include "ui/design/native/BarPainter.h"

#include <QPainter>
#include <QPainterPath>

namespace pebblenix {

void BarPainter::paint(QPainter* painter) {
    QPainterPath bar;
    bar.addRoundedRect(boundingRect(), cornerRadius_, cornerRadius_);
    fillTrack(*painter, bar);

    const std::vector<Share> segments = shares();
    double total = 0;
    for (const Share& segment : segments)
        total += segment.weight;
    const double room = width() - gap_ * (static_cast<double>(segments.size()) - 1);
    if (total <= 0 || room <= 0)
        return;

    double x = 0;
    for (qsizetype index = 0; const Share& segment : segments) {
        const double segmentWidth = room * segment.weight / total * growth_.value(index++, 1);
        QPainterPath shape;
        // Taller than the bar, since intersecting paths along a shared edge is unreliable.
        shape.addRect(x, -1, segmentWidth, height() + 2);
        if (segmentWidth > 0)
            fillShare(*painter, bar.intersected(shape), segment);
        x += segmentWidth + gap_;
    }
}

} // namespace pebblenix
