#pragma once

#include "core/CleanupCandidate.h"
#include "maintenance/leftovers/AppLeftover.h"

#include <QString>
#include <QtQml/qqml.h>

namespace pebblenix {

/// The pill that says how safely an item may go.
struct Badge {
    Q_GADGET
    QML_VALUE_TYPE(itemBadge)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool isSafe MEMBER isSafe CONSTANT)
    Q_PROPERTY(bool needsReview MEMBER needsReview CONSTANT)

public:
    static Badge of(CleanupRisk risk);
    static Badge of(AppLeftoverTier tier, bool isUnreadable);

    QString text;
    bool isSafe = false;
    bool needsReview = false;

    bool operator==(const Badge&) const = default;
};

} // namespace pebblenix
