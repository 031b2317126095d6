#pragma once

#include <QQuickPaintedItem>

namespace pebblenix {

/// An antialiased item that paints itself again whenever a property that notifies by `changed` is written.
/// Subclasses name their base with its namespace, or qmllint does not find it.
class PaintedItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PaintedItem(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) {
        setAntialiasing(true);
        connect(this, &PaintedItem::changed, this, [this] { update(); });
    }

Q_SIGNALS:
    void changed();
};

} // namespace pebblenix
