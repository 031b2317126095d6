#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

namespace pebblenix::test {

/// A visible control, told by its accessible name. A name that ends in "*" matches by its beginning.
struct Control {
    Control(const char* accessibleName) : name(accessibleName) {}
    Control(QString accessibleName) : name(std::move(accessibleName)) {}

    /// Only inside the row, card or sheet of that accessible name.
    Control within(const QString& containerName) const;
    /// A later one of several that match, counted from 0.
    Control at(int position) const;

    QString name;
    QString container;
    int index = 0;
};

/// Works a window as a person does: by what it shows, with real mouse and key events. A wait that comes to
/// nothing throws, which ends the test with a list of what the window showed.
class WindowDriver {
public:
    QQuickWindow& window() const;

    /// Waits until the control is there and enabled, scrolls it into view and clicks its middle.
    void click(const Control& control, Qt::KeyboardModifiers modifiers = {});
    /// Into the control that has the focus.
    void type(const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Presses Tab until the control has the focus.
    void tabTo(const Control& control);
    /// Moves every list by so many of its heights and draws that. Returns whether one moved.
    bool scrollLists(qreal pages);
    /// Pages through the lists until the control exists, and brings it into view.
    void scrollTo(const Control& control);

    /// Waits until the control is there.
    QQuickItem& find(const Control& control);
    bool has(const Control& control) const { return lookUp(control) != nullptr; }
    bool isEnabled(const Control& control) { return find(control).isEnabled(); }
    /// Whether it is ticked, switched on or selected.
    bool isChecked(const Control& control);
    /// As a screen reader learns it.
    bool isAccessiblyEnabled(const Control& control);
    /// Waits until the control has the keyboard.
    void waitForFocus(const Control& control);

    /// Whether `part` occurs in a visible text, scrolled into view or not.
    bool shows(const QString& part) const;
    void waitForText(const QString& part);
    void waitForNoText(const QString& part);
    void waitFor(const QString& what, const std::function<bool()>& condition);
    /// Returns once the window has laid out and drawn its present state.
    void waitForFrame();
    /// The names of the columns, rows and layouts that hold something to show and have no height themselves:
    /// Qt never laid them out. Call it after a frame.
    QStringList unarrangedItems() const;

protected:
    void drive(QQuickWindow* window) { window_ = window; }

private:
    QQuickItem* lookUp(const Control& control) const;
    [[noreturn]] void giveUp(const QString& what) const;

    QPointer<QQuickWindow> window_;
};

} // namespace pebblenix::test
