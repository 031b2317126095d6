#pragma once

#include "desktop/Appearance.h"

#include <QJSEngine>
#include <QtQml/qqml.h>

namespace pebblenix {

/// Gives QML the shared `Appearance`. Screens read it through `PX`.
struct DesktopAppearance {
    Q_GADGET
    QML_FOREIGN(pebblenix::Appearance)
    QML_NAMED_ELEMENT(DesktopAppearance)
    QML_SINGLETON

public:
    static Appearance* create(QQmlEngine*, QJSEngine*) {
        QJSEngine::setObjectOwnership(&Appearance::shared(), QJSEngine::CppOwnership);
        return &Appearance::shared();
    }
};

} // namespace pebblenix
