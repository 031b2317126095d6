#pragma once

#include "advanced_ui/support/Badge.h"

#include <QVariantList>

namespace pebblenix {

/// One deleted application.
struct OrphanRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString bundleID MEMBER bundleID)
    Q_PROPERTY(pebblenix::Badge badge MEMBER badge)
    Q_PROPERTY(QString locationsText MEMBER locationsText)
    Q_PROPERTY(QString sizeText MEMBER sizeText)
    Q_PROPERTY(QString failuresText MEMBER failuresText)
    Q_PROPERTY(QString firstFailure MEMBER firstFailure)
    Q_PROPERTY(QVariantList leftovers MEMBER leftovers)
    Q_PROPERTY(bool isSelectable MEMBER isSelectable)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    QString key;
    QString name;
    QString bundleID;
    Badge badge;
    QString locationsText;
    QString sizeText;
    /// Both are empty when no run left any of its leftovers.
    QString failuresText;
    QString firstFailure;
    /// Of `LeftoverLine`; empty while the row is collapsed.
    QVariantList leftovers;
    bool isSelectable = false;
    bool isSelected = false;

    bool operator==(const OrphanRow&) const = default;
};

} // namespace pebblenix
