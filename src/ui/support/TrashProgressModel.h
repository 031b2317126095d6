#pragma once

#include "core/trash/TrashProgress.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace pebblenix {

/// A running removal as `TrashProgressCard` shows it. Every text is empty while there is no progress.
class TrashProgressModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Progress belongs to a screen model.")
    Q_PROPERTY(bool isKnown READ isKnown NOTIFY changed)
    Q_PROPERTY(double fraction READ fraction NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(QString tallyText READ tallyText NOTIFY changed)
    Q_PROPERTY(QString currentName READ currentName NOTIFY changed)

public:
    /// Without its `finished` records.
    const std::optional<TrashProgress>& value() const { return value_; }
    void setValue(std::optional<TrashProgress> value);

    bool isKnown() const { return value_.has_value(); }
    double fraction() const;
    QString countText() const;
    QString tallyText() const;
    QString currentName() const;

Q_SIGNALS:
    void changed();

private:
    std::optional<TrashProgress> value_;
};

} // namespace pebblenix
