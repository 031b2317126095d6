#pragma once

#include <QPointer>
#include <QQuickItem>

namespace pebblenix {

/// While it has a `cover`, the cover's siblings are disabled, so that neither the keyboard nor a screen
/// reader reaches what lies behind. Afterwards the focus returns to where it was. Guards may overlap.
class ModalGuard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* cover READ cover WRITE setCover NOTIFY coverChanged)

public:
    using QObject::QObject;
    ~ModalGuard() override;

    QQuickItem* cover() const { return cover_; }
    void setCover(QQuickItem* cover);

Q_SIGNALS:
    void coverChanged();

private:
    void disableSiblings();
    void enableSiblings();
    void returnFocus();

    QPointer<QQuickItem> cover_;
    QPointer<QQuickItem> formerFocus_;
    std::vector<QPointer<QQuickItem>> disabled_;
};

} // namespace pebblenix
