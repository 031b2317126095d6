#include "ui/design/native/AccessibleControl.h"

#include <QAccessibleObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqml.h>

namespace pebblenix {
namespace {

/// What QML's `Accessible` gave the item; null when it gave nothing. Qt's controls may make a second
/// object of that type for themselves, so the one is asked of QML itself.
QObject* attachedTo(const QQuickItem& item) {
    for (QObject* child : item.children()) {
        if (!child->inherits("QQuickAccessibleAttached"))
            continue;
        const QQmlAttachedPropertiesFunc attaching =
            qmlAttachedPropertiesFunction(nullptr, child->metaObject());
        return attaching ? qmlAttachedPropertiesObject(const_cast<QQuickItem*>(&item), attaching, false)
                         : child;
    }
    return nullptr;
}

bool isAccessible(const QQuickItem& item) {
    const QObject* attached = attachedTo(item);
    return attached && !attached->property("ignored").toBool();
}

/// The accessible items below `item`, looking through those that are not, as Qt does.
void collectAccessible(const QQuickItem& item, QList<QQuickItem*>& found) {
    for (QQuickItem* child : item.childItems()) {
        if (isAccessible(*child))
            found.append(child);
        else
            collectAccessible(*child, found);
    }
}

/// A button of the design system as Qt describes any item, and also whether it is enabled.
class AccessibleControl final : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit AccessibleControl(QQuickItem* item) : QAccessibleObject(item) {}

    QWindow* window() const override { return item().window(); }

    QAccessibleInterface* parent() const override {
        const QQuickItem* root = item().window() ? item().window()->contentItem() : nullptr;
        for (QQuickItem* above = item().parentItem(); above; above = above->parentItem()) {
            // The window's own root item is no part of the tree: the window stands for it.
            if (above == root)
                return QAccessible::queryAccessibleInterface(item().window());
            if (isAccessible(*above))
                return QAccessible::queryAccessibleInterface(above);
        }
        return nullptr;
    }

    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QQuickItem*> items = children();
        return index >= 0 && index < items.size() ? QAccessible::queryAccessibleInterface(items[index])
                                                  : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? static_cast<int>(children().indexOf(qobject_cast<QQuickItem*>(child->object()))) : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (int index = childCount() - 1; index >= 0; --index)
            if (QAccessibleInterface* found = child(index); found && found->rect().contains(x, y))
                return found;
        return nullptr;
    }

    QString text(QAccessible::Text type) const override {
        const QObject* attached = attachedTo(item());
        if (!attached)
            return {};
        switch (type) {
        case QAccessible::Name: {
            const QString name = attached->property("name").toString();
            return name.isEmpty() ? item().property("text").toString() : name;
        }
        case QAccessible::Description: return attached->property("description").toString();
        default: return {};
        }
    }

    QRect rect() const override {
        const QQuickWindow* window = item().window();
        if (!window)
            return {};
        const QPoint topLeft = window->mapToGlobal(item().mapToScene({0, 0}).toPoint());
        return {topLeft, QSize(static_cast<int>(item().width()), static_cast<int>(item().height()))};
    }

    QAccessible::Role role() const override {
        // A screen reader learns of an item when QML has made its `Accessible` and not yet given it a role.
        const QObject* attached = attachedTo(item());
        const auto role = static_cast<QAccessible::Role>(attached ? attached->property("role").toInt() : 0);
        if (role != QAccessible::NoRole)
            return role;
        return item().property("checkable").toBool() ? QAccessible::CheckBox : QAccessible::Button;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (const QObject* attached = attachedTo(item())) {
            const auto is = [attached](const char* name) { return attached->property(name).toBool(); };
            state.checkable = is("checkable");
            state.checked = is("checked");
            state.checkStateMixed = is("checkStateMixed");
            state.pressed = is("pressed");
            state.selected = is("selected");
            state.selectable = is("selectable");
            state.focusable = is("focusable");
            state.focused = is("focused");
            state.defaultButton = is("defaultButton");
        }
        // A check box says what it holds of itself.
        if (item().property("checkable").toBool()) {
            state.checkable = true;
            state.checked = state.checked || item().property("checked").toBool();
            state.checkStateMixed = item().property("checkState").toInt() == Qt::PartiallyChecked;
        }
        const QQuickWindow* window = item().window();
        state.invisible =
            !window || !window->isVisible() || !item().isVisible() || qFuzzyIsNull(item().opacity());
        state.focused = state.focused || item().hasActiveFocus();
        state.disabled = !item().isEnabled();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        QStringList names{pressAction()};
        if (state().checkable)
            names << toggleAction();
        if (item().activeFocusOnTab())
            names << setFocusAction();
        return names;
    }

    void doAction(const QString& name) override {
        QObject* attached = attachedTo(item());
        if (name == setFocusAction())
            item().forceActiveFocus(Qt::OtherFocusReason);
        else if (attached && name == pressAction())
            QMetaObject::invokeMethod(attached, "pressAction");
        else if (attached && name == toggleAction())
            QMetaObject::invokeMethod(attached, "toggleAction");
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QQuickItem& item() const { return *static_cast<QQuickItem*>(object()); }

    QList<QQuickItem*> children() const {
        QList<QQuickItem*> found;
        collectAccessible(item(), found);
        return found;
    }
};

/// Answers for the class that every button of the design system derives from, before Qt's own answer for
/// any item; for an item that is not accessible it leaves the answer to Qt.
QAccessibleInterface* makeAccessibleControl(const QString& className, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    if (className != QLatin1String("QQuickAbstractButton") || !item || !isAccessible(*item))
        return nullptr;
    return new AccessibleControl(item);
}

} // namespace

void installAccessibleControls() {
    QAccessible::installFactory(&makeAccessibleControl);
}

} // namespace pebblenix
