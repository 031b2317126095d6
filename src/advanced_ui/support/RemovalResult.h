#pragma once

#include "core/trash/TrashRunReport.h"

#include <QStringList>
#include <QtQml/qqml.h>

namespace pebblenix {

/// A finished run as `RemovalResultCard` shows it.
struct RemovalResult {
    Q_GADGET
    QML_VALUE_TYPE(removalResult)
    Q_PROPERTY(QString statusTitle MEMBER statusTitle CONSTANT)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)
    Q_PROPERTY(QStringList problems MEMBER problems CONSTANT)
    Q_PROPERTY(QString moreProblems MEMBER moreProblems CONSTANT)
    Q_PROPERTY(bool bundleNotMoved MEMBER bundleNotMoved CONSTANT)

public:
    /// `title` stands when all went as planned. `bundlePath` is the application that the run was to remove.
    static RemovalResult of(const TrashRunReport& report, std::string_view title,
                            const std::optional<Path>& bundlePath = {});

    /// Empty when there is no run to show.
    QString statusTitle;
    QString detail;
    QStringList problems;
    /// Counts the problems that are not listed.
    QString moreProblems;
    bool bundleNotMoved = false;

    bool operator==(const RemovalResult&) const = default;
};

} // namespace pebblenix
