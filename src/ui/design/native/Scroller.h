#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariantAnimation>

namespace pebblenix {

/// Makes a vertical Flickable or ListView scroll as desktop windows do: by fixed steps of the wheel, by the
/// paging keys, and after the keyboard focus. Up and Down move the focus from row to row.
class Scroller : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* view READ view WRITE setView)
    /// Where the wheel and the keys act besides the view itself.
    Q_PROPERTY(QQuickItem* area READ area WRITE setArea)

public:
    explicit Scroller(QObject* parent = nullptr);

    QQuickItem* view() const { return view_; }
    void setView(QQuickItem* view);
    QQuickItem* area() const { return area_; }
    void setArea(QQuickItem* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleWheel(const QWheelEvent& event);
    bool handleKey(int key);
    /// False when the view is already at that end.
    bool scrollBy(double distance);
    bool glideBy(double distance);
    void scrollToEnd(int direction);
    double allowed(double distance) const;

    void watchFocus(QQuickWindow* window);
    void revealFocus();
    bool focusNextRow(int direction);
    QQuickItem* content() const;
    QQuickItem* focusedItem() const;
    QList<QQuickItem*> rowsInOrder() const;

    QPointer<QQuickItem> view_;
    QPointer<QQuickItem> area_;
    QMetaObject::Connection focusConnection_;
    /// Runs over the whole pixels still to go, since a list may shift its origin on the way.
    QVariantAnimation glide_;
    int remaining_ = 0;
};

} // namespace pebblenix
