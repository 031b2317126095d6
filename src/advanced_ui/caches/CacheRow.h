#pragma once

#include "advanced_ui/support/Badge.h"

namespace pebblenix {

struct CacheRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(pebblenix::Badge badge MEMBER badge)
    Q_PROPERTY(QString reason MEMBER reason)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString sizeText MEMBER sizeText)
    Q_PROPERTY(bool isSelectable MEMBER isSelectable)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    static CacheRow of(const CleanupCandidate& cache, bool isSelected);

    QString key;
    QString title;
    Badge badge;
    QString reason;
    QString path;
    QString sizeText;
    bool isSelectable = false;
    bool isSelected = false;

    bool operator==(const CacheRow&) const = default;
};

} // namespace pebblenix
