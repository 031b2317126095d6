#include "journeys/WindowDriver.h"

#include "support/qt/QtTesting.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

namespace pebblenix::test {
namespace {

constexpr int maximumTabStops = 300;
constexpr QChar wordJoiner(0x2060);

/// In the order of the item tree, which also holds delegates and popups.
QList<QQuickItem*> visibleItems(QQuickItem& root) {
    QList<QQuickItem*> items;
    for (QQuickItem* child : root.childItems())
        if (child->isVisible())
            items << child << visibleItems(*child);
    return items;
}

QString accessibleName(QQuickItem* item) {
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

/// The accessible name of the item or of the nearest item above it that has one.
QString containerName(QQuickItem* item) {
    for (; item; item = item->parentItem())
        if (const QString name = accessibleName(item); !name.isEmpty())
            return name;
    return {};
}

bool isNamed(QQuickItem* item, const QString& name) {
    return name.endsWith('*') ? accessibleName(item).startsWith(name.chopped(1))
                              : accessibleName(item) == name;
}

bool liesWithin(const QQuickItem* item, const QString& container) {
    for (QQuickItem* above = item->parentItem(); above; above = above->parentItem())
        if (isNamed(above, container))
            return true;
    return false;
}

QStringList visibleTexts(QQuickItem& root) {
    QStringList texts;
    for (const QQuickItem* item : visibleItems(root))
        if (item->inherits("QQuickText") || item->inherits("QQuickTextInput") ||
            item->inherits("QQuickTextEdit"))
            texts << item->property("text").toString().remove(wordJoiner);
    return texts;
}

/// As far as the content allows. Returns whether the view moved.
bool scrollBy(QQuickItem& view, qreal distance) {
    const auto value = [&view](const char* property) { return view.property(property).toReal(); };
    const qreal top = value("originY") - value("topMargin");
    const qreal bottom = value("originY") + value("contentHeight") + value("bottomMargin") - view.height();
    const qreal before = value("contentY");
    const qreal after = std::clamp(before + distance, top, std::max(top, bottom));
    view.setProperty("contentY", after);
    return qAbs(after - before) >= 1;
}

/// Returns the middle of the item in the window.
QPoint scrollIntoView(const QQuickItem& item) {
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QRectF box = item.mapRectToItem(view, item.boundingRect());
        if (box.top() < 0 || box.bottom() > view->height())
            scrollBy(*view, box.center().y() - view->height() / 2);
    }
    return item.mapToScene(item.boundingRect().center()).toPoint();
}

} // namespace

Control Control::within(const QString& containerName) const {
    Control control = *this;
    control.container = containerName;
    return control;
}

Control Control::at(int position) const {
    Control control = *this;
    control.index = position;
    return control;
}

QQuickWindow& WindowDriver::window() const {
    if (!window_)
        throw std::logic_error("No window is open.");
    return *window_;
}

void WindowDriver::click(const Control& control, Qt::KeyboardModifiers modifiers) {
    // A control may still be on its way to its place: it is clicked once a frame has left it where it was.
    std::optional<QPoint> middle;
    waitFor("an enabled control named " + control.name, [&] {
        waitForFrame();
        const QQuickItem* item = lookUp(control);
        const auto before = std::exchange(middle, std::nullopt);
        if (item && item->isEnabled())
            middle = scrollIntoView(*item);
        return middle && middle == before;
    });
    if (!QRect({}, window().size()).contains(*middle))
        giveUp(control.name + " to come inside the window");
    QTest::mouseClick(&window(), Qt::LeftButton, modifiers, *middle);
}

void WindowDriver::type(const QString& text) {
    for (const QChar character : text) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, Qt::Key_unknown, Qt::NoModifier, character);
            QCoreApplication::sendEvent(&window(), &event);
        }
    }
}

void WindowDriver::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&window(), key, modifiers);
}

void WindowDriver::tabTo(const Control& control) {
    find(control);
    for (int stop = 0; stop < maximumTabStops; ++stop) {
        if (const QQuickItem* item = lookUp(control); item && item->hasActiveFocus())
            return;
        press(Qt::Key_Tab);
    }
    giveUp("the Tab key to reach " + control.name);
}

bool WindowDriver::scrollLists(qreal pages) {
    bool moved = false;
    const auto items = visibleItems(*window().contentItem());
    for (const auto& item : QList<QPointer<QQuickItem>>(items.begin(), items.end()))
        if (item && item->inherits("QQuickItemView"))
            moved = scrollBy(*item, pages * item->height()) || moved;
    waitForFrame();
    return moved;
}

void WindowDriver::scrollTo(const Control& control) {
    for (const qreal direction : {1, -1})
        while (!has(control) && scrollLists(direction)) {
        }
    waitForFrame();
    scrollIntoView(find(control));
}

QQuickItem& WindowDriver::find(const Control& control) {
    waitFor("a control named " + control.name, [&] { return has(control); });
    return *lookUp(control);
}

bool WindowDriver::isChecked(const Control& control) {
    const QAccessible::State state = QAccessible::queryAccessibleInterface(&find(control))->state();
    return state.checked || state.selected;
}

bool WindowDriver::isAccessiblyEnabled(const Control& control) {
    return !QAccessible::queryAccessibleInterface(&find(control))->state().disabled;
}

void WindowDriver::waitForFocus(const Control& control) {
    waitFor("the keyboard on " + control.name, [&] {
        const QQuickItem* item = lookUp(control);
        return item && item->hasActiveFocus();
    });
}

QStringList WindowDriver::unarrangedItems() const {
    const auto holdsSomething = [](const QQuickItem* child) {
        return child->isVisible() && child->implicitHeight() > 0;
    };
    QStringList names;
    for (QQuickItem* item : visibleItems(*window().contentItem())) {
        const bool arranges = item->inherits("QQuickBasePositioner") || item->inherits("QQuickLayout");
        if (arranges && item->implicitHeight() <= 0 &&
            std::ranges::any_of(item->childItems(), holdsSomething))
            names << QString::fromLatin1(item->metaObject()->className()) + " in " + containerName(item);
    }
    return names;
}

bool WindowDriver::shows(const QString& part) const {
    return !visibleTexts(*window().contentItem()).filter(part).isEmpty();
}

void WindowDriver::waitForText(const QString& part) {
    waitFor("the text " + part, [&] { return shows(part); });
}

void WindowDriver::waitForNoText(const QString& part) {
    waitFor("the end of the text " + part, [&] { return !shows(part); });
}

void WindowDriver::waitFor(const QString& what, const std::function<bool()>& condition) {
    if (!waitUntil(condition))
        giveUp(what);
}

void WindowDriver::waitForFrame() {
    QSignalSpy frames(&window(), &QQuickWindow::afterAnimating);
    window().update();
    waitFor("a frame", [&] { return !frames.isEmpty(); });
}

QQuickItem* WindowDriver::lookUp(const Control& control) const {
    QList<QQuickItem*> matches = visibleItems(*window().contentItem());
    matches.removeIf([&](QQuickItem* item) {
        return !isNamed(item, control.name) ||
               (!control.container.isEmpty() && !liesWithin(item, control.container));
    });
    // A button wins over a label of the same text, and a sheet's button over its disabled twin behind the
    // sheet.
    const auto prefer = [&matches](auto isPreferred) {
        if (std::ranges::any_of(matches, isPreferred))
            matches.removeIf(std::not_fn(isPreferred));
    };
    prefer([](const QQuickItem* item) { return item->acceptedMouseButtons() != Qt::NoButton; });
    prefer([](const QQuickItem* item) { return item->isEnabled(); });
    return matches.value(control.index);
}

void WindowDriver::giveUp(const QString& what) const {
    QStringList names;
    for (QQuickItem* item : visibleItems(*window().contentItem()))
        if (item->acceptedMouseButtons() && !accessibleName(item).isEmpty())
            names << accessibleName(item) + (item->isEnabled() ? "" : " (disabled)");
    const QString texts = visibleTexts(*window().contentItem()).join(" | ");
    throw std::runtime_error(
        ("Waited in vain for " + what + ". TEXTS: " + texts + " CONTROLS: " + names.join(" | "))
            .toStdString());
}

} // namespace pebblenix::test
