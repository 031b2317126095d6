#include "ui/design/native/Scroller.h"

#include "desktop/Appearance.h"

#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickWindow>

#include <atomic>

namespace pebblenix {
namespace {

constexpr int anglePerNotch = QWheelEvent::DefaultDeltasPerStep;
constexpr double wheelStep = 96;
constexpr double lineStep = 48;
constexpr double focusMargin = 24;
constexpr int glideMilliseconds = 160;

double number(const QQuickItem& item, const char* property) {
    return item.property(property).toDouble();
}

void collectTabStops(QQuickItem* item, QList<QQuickItem*>& stops) {
    if (!item->isVisible() || !item->isEnabled())
        return;
    if (item->activeFocusOnTab())
        stops.append(item);
    for (QQuickItem* child : item->childItems())
        collectTabStops(child, stops);
}

QList<QQuickItem*> tabStopsIn(QQuickItem* row) {
    QList<QQuickItem*> stops;
    collectTabStops(row, stops);
    return stops;
}

} // namespace

Scroller::Scroller(QObject* parent) : QObject(parent) {
    glide_.setDuration(glideMilliseconds);
    glide_.setEasingCurve(QEasingCurve::OutCubic);
    connect(&glide_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (view_ && glide_.state() == QAbstractAnimation::Running)
            scrollBy(std::exchange(remaining_, value.toInt()) - value.toInt());
    });
}

void Scroller::setView(QQuickItem* view) {
    view_ = view;
    if (!view)
        return;
    view->installEventFilter(this);
    connect(view, &QQuickItem::windowChanged, this, &Scroller::watchFocus);
    watchFocus(view->window());
}

void Scroller::setArea(QQuickItem* area) {
    area_ = area;
    if (area)
        area->installEventFilter(this);
}

bool Scroller::eventFilter(QObject*, QEvent* event) {
    if (!view_)
        return false;
    if (event->type() == QEvent::Wheel) {
        // An ignored event goes on to the page around this view.
        event->setAccepted(handleWheel(*static_cast<QWheelEvent*>(event)));
        return true;
    }
    if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event)->key())) {
        event->accept();
        return true;
    }
    return false;
}

bool Scroller::handleWheel(const QWheelEvent& event) {
    const double distance = -wheelStep * event.angleDelta().y() / anglePerNotch;
    const bool byNotches = event.angleDelta().y() % anglePerNotch == 0;
    return byNotches ? glideBy(distance) : scrollBy(distance);
}

bool Scroller::handleKey(int key) {
    const double page = std::max(view_->height() - lineStep, lineStep);
    switch (key) {
    case Qt::Key_Up: return focusNextRow(-1) || glideBy(-lineStep);
    case Qt::Key_Down: return focusNextRow(1) || glideBy(lineStep);
    case Qt::Key_PageUp: return glideBy(-page);
    case Qt::Key_PageDown: return glideBy(page);
    case Qt::Key_Home: scrollToEnd(-1); return true;
    case Qt::Key_End: scrollToEnd(1); return true;
    default: return false;
    }
}

double Scroller::allowed(double distance) const {
    const double origin = number(*view_, "originY");
    const double top = origin - number(*view_, "topMargin");
    const double bottom = origin + number(*view_, "contentHeight") + number(*view_, "bottomMargin");
    const double position = number(*view_, "contentY");
    return std::clamp(position + distance, top, std::max(top, bottom - view_->height())) - position;
}

bool Scroller::scrollBy(double distance) {
    distance = allowed(distance);
    view_->setProperty("contentY", number(*view_, "contentY") + distance);
    return distance != 0;
}

bool Scroller::glideBy(double distance) {
    if (Appearance::shared().reducesMotion())
        return scrollBy(distance);
    const bool gliding = glide_.state() == QAbstractAnimation::Running;
    glide_.stop();
    remaining_ = qRound(allowed((gliding ? remaining_ : 0) + distance));
    if (remaining_ == 0)
        return false;
    glide_.setStartValue(remaining_);
    glide_.setEndValue(0);
    glide_.start();
    return true;
}

void Scroller::scrollToEnd(int direction) {
    glide_.stop();
    // A list only estimates the height of rows that it has not made, so it may take a few jumps.
    constexpr int mostJumps = 8;
    for (int jump = 0; jump < mostJumps && scrollBy(direction * qInf()); ++jump) {
    }
}

void Scroller::watchFocus(QQuickWindow* window) {
    disconnect(focusConnection_);
    if (window)
        focusConnection_ =
            connect(window, &QQuickWindow::activeFocusItemChanged, this, &Scroller::revealFocus);
}

void Scroller::revealFocus() {
    const QQuickItem* focus = focusedItem();
    if (!focus)
        return;
    if (focus->property("visualFocus").toBool() || focus->inherits("QQuickTextInput")) {
        glide_.stop();
        const QRectF frame = focus->mapRectToItem(view_, focus->boundingRect());
        const double above = frame.top() - focusMargin;
        const double below = frame.bottom() + focusMargin - view_->height();
        scrollBy(std::min(above, std::max(below, 0.0)));
    }
    // Tab follows the order of the children, which a list makes in the order that scrolling asks for them.
    const QList<QQuickItem*> rows = rowsInOrder();
    for (qsizetype index = 1; index < rows.size(); ++index)
        rows[index]->stackAfter(rows[index - 1]);
}

bool Scroller::focusNextRow(int direction) {
    QQuickItem* focus = focusedItem();
    if (!focus)
        return false;
    // A list makes the rows beyond its edge in the background, and places each once it is whole: finish
    // them first, or a row still at the top would be taken for the next one.
    if (QQmlEngine* engine = qmlEngine(view_); engine && engine->incubationController()) {
        std::atomic<bool> untilAllAreMade = true;
        engine->incubationController()->incubateWhile(&untilAllAreMade);
    }
    if (view_->metaObject()->indexOfMethod("forceLayout()") >= 0)
        QMetaObject::invokeMethod(view_, "forceLayout");
    const QList<QQuickItem*> rows = rowsInOrder();
    const auto holdsFocus = [&](const QQuickItem* row) { return row == focus || row->isAncestorOf(focus); };
    const qsizetype current = std::ranges::find_if(rows, holdsFocus) - rows.begin();
    const qsizetype column = std::max<qsizetype>(tabStopsIn(rows[current]).indexOf(focus), 0);
    for (qsizetype index = current + direction; index >= 0 && index < rows.size(); index += direction) {
        if (const QList<QQuickItem*> stops = tabStopsIn(rows[index]); !stops.isEmpty()) {
            stops.value(column, stops.last())->forceActiveFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

QQuickItem* Scroller::content() const {
    return view_->property("contentItem").value<QQuickItem*>();
}

QQuickItem* Scroller::focusedItem() const {
    QQuickItem* focus = view_ && view_->window() ? view_->window()->activeFocusItem() : nullptr;
    return focus && content() && content()->isAncestorOf(focus) ? focus : nullptr;
}

QList<QQuickItem*> Scroller::rowsInOrder() const {
    QList<QQuickItem*> rows = content()->childItems();
    std::ranges::stable_sort(rows, {}, &QQuickItem::y);
    return rows;
}

} // namespace pebblenix
