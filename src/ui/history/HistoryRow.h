#pragma once

#include "platform/Trash.h"
#include "ui/history/CleanupHistoryEntry.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <stop_token>

namespace pebblenix {

/// One record of a file run.
struct HistoryItem {
    Q_GADGET
    QML_VALUE_TYPE(historyItem)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString path MEMBER path CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(QString sizeText MEMBER sizeText CONSTANT)

public:
    QString name;
    QString path;
    QString status;
    QString sizeText;

    bool operator==(const HistoryItem&) const = default;
};

/// An entry as it is drawn, with what could be put back when the row was made.
struct HistoryRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    Q_PROPERTY(QString dateText MEMBER dateText CONSTANT)
    Q_PROPERTY(QString summary MEMBER summary CONSTANT)
    Q_PROPERTY(QString recoveryNote MEMBER recoveryNote CONSTANT)
    Q_PROPERTY(bool canRestore READ canRestore CONSTANT)
    Q_PROPERTY(QString itemsTitle MEMBER itemsTitle CONSTANT)
    Q_PROPERTY(QList<pebblenix::HistoryItem> items MEMBER items CONSTANT)
    Q_PROPERTY(QString moreText MEMBER moreText CONSTANT)
    Q_PROPERTY(bool isExpanded MEMBER isExpanded CONSTANT)

public:
    static constexpr qsizetype itemLimit = 50;

    QString key;
    QString title;
    QString symbol;
    QString dateText;
    QString summary;
    QString recoveryNote;
    std::int64_t restorableCount = 0;
    /// Empty for a deletion of photos.
    QString itemsTitle;
    /// The run's first records.
    QList<HistoryItem> items;
    /// Counts the records beyond `items`; empty when there are none.
    QString moreText;
    bool isExpanded = false;

    /// Asks the disk about every trashed record, so it is not for the main thread. Throws `Cancelled`.
    static HistoryRow make(const CleanupHistoryEntry& entry, const Trash& trash, const std::stop_token& stop);

    bool canRestore() const { return restorableCount > 0; }
    bool operator==(const HistoryRow&) const = default;
};

} // namespace pebblenix
