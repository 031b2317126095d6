#pragma once

#include "advanced_ui/support/Badge.h"

namespace pebblenix {

/// A leftover as `LeftoverRow` shows it.
struct LeftoverLine {
    Q_GADGET
    QML_VALUE_TYPE(leftoverLine)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(pebblenix::Badge badge MEMBER badge CONSTANT)
    Q_PROPERTY(QString path MEMBER path CONSTANT)
    Q_PROPERTY(QString reason MEMBER reason CONSTANT)
    Q_PROPERTY(QString sizeText MEMBER sizeText CONSTANT)
    Q_PROPERTY(bool isSelectable MEMBER isSelectable CONSTANT)
    Q_PROPERTY(QString failure MEMBER failure CONSTANT)

public:
    static LeftoverLine of(const AppLeftover& leftover, QString failure = {});

    QString title;
    Badge badge;
    QString path;
    QString reason;
    /// Empty when the size is unknown.
    QString sizeText;
    bool isSelectable = false;
    /// Why a run left it; mostly empty.
    QString failure;

    bool operator==(const LeftoverLine&) const = default;
};

} // namespace pebblenix
