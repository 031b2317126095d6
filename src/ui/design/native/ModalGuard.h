#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace pebblenix {

/// While it has a `cover`, the cover's siblings are disabled, so that neither the keyboard nor a screen
/// reader reaches what lies behind. Afterwards the focus returns to where it was or, when that control can
/// no longer take it, to `followUp` as soon as that is shown and enabled, unless the user has put the focus
/// somewhere by then. Guards may overlap.
class ModalGuard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* cover READ cover WRITE setCover NOTIFY coverChanged)
    Q_PROPERTY(QQuickItem* followUp READ followUp WRITE setFollowUp NOTIFY followUpChanged)

public:
    using QObject::QObject;
    ~ModalGuard() override;

    QQuickItem* cover() const { return cover_; }
    void setCover(QQuickItem* cover);
    QQuickItem* followUp() const { return followUp_; }
    void setFollowUp(QQuickItem* followUp);

Q_SIGNALS:
    void coverChanged();
    void followUpChanged();

private:
    void disableSiblings();
    void enableSiblings();
    void returnFocus();
    void awaitFollowUp(QQuickWindow* window);
    void takeFollowUp();
    void stopAwaiting();

    QPointer<QQuickItem> cover_;
    QPointer<QQuickItem> formerFocus_;
    QPointer<QQuickItem> followUp_;
    /// While the focus waits for `followUp_`.
    QPointer<QQuickWindow> awaitingIn_;
    QMetaObject::Connection watch_;
    std::vector<QPointer<QQuickItem>> disabled_;
};

} // namespace pebblenix
