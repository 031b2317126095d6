#pragma once

#include "ui/design/native/SharePainter.h"

namespace pebblenix {

/// Shares of a ring, clockwise from the top. A weight of 1 is the whole ring.
class RingPainter : public pebblenix::SharePainter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double lineWidth MEMBER lineWidth_ NOTIFY changed)

public:
    using SharePainter::SharePainter;

    void paint(QPainter* painter) override;

private:
    double lineWidth_ = 1;
};

} // namespace pebblenix
