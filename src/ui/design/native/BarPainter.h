#pragma once

#include "ui/design/native/SharePainter.h"

namespace pebblenix {

/// Shares side by side in a rounded bar, which they fill whatever their weights add up to.
class BarPainter : public pebblenix::SharePainter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double gap MEMBER gap_ NOTIFY changed)
    Q_PROPERTY(double cornerRadius MEMBER cornerRadius_ NOTIFY changed)
    Q_PROPERTY(QList<double> growth MEMBER growth_ NOTIFY changed)

public:
    using SharePainter::SharePainter;

    void paint(QPainter* painter) override;

private:
    double gap_ = 0;
    double cornerRadius_ = 0;
    /// The part of its width that each share has grown to; all of it where the list ends.
    QList<double> growth_;
};

} // namespace pebblenix
