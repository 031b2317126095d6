#pragma once

#include "ui/design/native/PaintedItem.h"

namespace pebblenix {

/// A rounded rectangle in which `color` fades to clear within `reach` of the unit point `center`.
class Glow : public pebblenix::PaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
    Q_PROPERTY(QPointF center MEMBER center_ NOTIFY changed)
    Q_PROPERTY(double reach MEMBER reach_ NOTIFY changed)
    Q_PROPERTY(double cornerRadius MEMBER cornerRadius_ NOTIFY changed)

public:
    using PaintedItem::PaintedItem;

    void paint(QPainter* painter) override;

protected:
    void geometryChange(const QRectF& geometry, const QRectF& before) override;

private:
    QColor color_;
    QPointF center_;
    double reach_ = 0;
    double cornerRadius_ = 0;
};

} // namespace pebblenix
