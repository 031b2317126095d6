#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace pebblenix {

/// Draws a picture that is already in memory, fitted and centred.
class IconPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// Holds a `QImage`, which QML's tools know no name for.
    Q_PROPERTY(QVariant image MEMBER image_ NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)

public:
    explicit IconPainter(QQuickItem* parent = nullptr);

    bool isEmpty() const { return image_.value<QImage>().isNull(); }
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QVariant image_;
};

} // namespace pebblenix
