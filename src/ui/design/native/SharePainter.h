#pragma once

#include "ui/design/native/PaintedItem.h"

namespace pebblenix {

/// Paints `shares`, each `{weight, color, hatched}`, over a track. A weight that is negative or no number
/// counts as 0.
class SharePainter : public pebblenix::PaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList shares MEMBER shares_ NOTIFY changed)
    Q_PROPERTY(QColor trackColor MEMBER trackColor_ NOTIFY changed)
    Q_PROPERTY(QColor hatchColor MEMBER hatchColor_ NOTIFY changed)

public:
    using PaintedItem::PaintedItem;

protected:
    struct Share {
        double weight = 0;
        QColor color;
        bool hatched = false;
    };

    std::vector<Share> shares() const;
    void fillTrack(QPainter& painter, const QPainterPath& shape) const;
    void fillShare(QPainter& painter, const QPainterPath& shape, const Share& share) const;

private:
    QPainterPath stripes() const;

    QVariantList shares_;
    QColor trackColor_;
    QColor hatchColor_;
};

} // namespace pebblenix
