#pragma once

#include "ui/dashboard/AnalysisCoordinator.h"
#include "ui/dashboard/PhotoLibraryBreakdown.h"
#include "ui/storage/StorageChartModel.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The `categories` of these cards are maps of `label`, `value` and the `category` that colours the row.
namespace pebblenix {

struct VolumeCardModel {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT)
    Q_PROPERTY(bool isInternal MEMBER isInternal CONSTANT)
    Q_PROPERTY(QString summary MEMBER summary CONSTANT)
    Q_PROPERTY(double usedFraction MEMBER usedFraction CONSTANT)
    Q_PROPERTY(QString used MEMBER used CONSTANT)
    Q_PROPERTY(QString available MEMBER available CONSTANT)
    Q_PROPERTY(QString reclaimable MEMBER reclaimable CONSTANT)
    Q_PROPERTY(QString warning MEMBER warning CONSTANT)
    Q_PROPERTY(bool isCritical MEMBER isCritical CONSTANT)
    Q_PROPERTY(bool showsBreakdown MEMBER showsBreakdown CONSTANT)
    Q_PROPERTY(bool isAnalyzing MEMBER isAnalyzing CONSTANT)
    Q_PROPERTY(bool hasFailed MEMBER hasFailed CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(QString action MEMBER action CONSTANT)
    Q_PROPERTY(QVariantList categories MEMBER categories CONSTANT)

public:
    static VolumeCardModel make(const VolumeInfo& volume, const StorageCardContent& content);

    QString key;
    QString name;
    QString accessibleName;
    bool isInternal = false;
    QString summary;
    double usedFraction = 0;
    QString used;
    QString available;
    /// Empty when the volume does not tell.
    QString reclaimable;
    /// Empty while there is room enough.
    QString warning;
    bool isCritical = false;

    bool showsBreakdown = false;
    bool isAnalyzing = false;
    bool hasFailed = false;
    /// Stands in place of the categories.
    QString message;
    /// The title of the button that starts a measurement; empty for none.
    QString action;
    QVariantList categories;

    bool operator==(const VolumeCardModel&) const = default;
};

/// At most one of `categories`, `isAnalyzing`, `isQueued` and `canAnalyze` is set.
struct PhotoCardModel {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString summary MEMBER summary CONSTANT)
    Q_PROPERTY(QVariantList categories MEMBER categories CONSTANT)
    Q_PROPERTY(bool isAnalyzing MEMBER isAnalyzing CONSTANT)
    Q_PROPERTY(bool isQueued MEMBER isQueued CONSTANT)
    Q_PROPERTY(bool canAnalyze MEMBER canAnalyze CONSTANT)
    Q_PROPERTY(QString note MEMBER note CONSTANT)

public:
    static PhotoCardModel make(const std::optional<PhotoLibraryBreakdown>& breakdown, bool hasLimitedAccess,
                               const AnalysisCoordinator& analysis);

    QString summary;
    QVariantList categories;
    bool isAnalyzing = false;
    bool isQueued = false;
    bool canAnalyze = false;
    QString note;

    bool operator==(const PhotoCardModel&) const = default;
};

/// The measured categories as a ring that they fill.
struct StorageDonutModel {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QVariantList slices MEMBER slices CONSTANT)
    Q_PROPERTY(QString centerTitle MEMBER centerTitle CONSTANT)
    Q_PROPERTY(QString caption MEMBER caption CONSTANT)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName CONSTANT)

public:
    static StorageDonutModel make(const std::optional<StorageChartModel>& chart);

    /// Maps of `category` and `fraction`.
    QVariantList slices;
    QString centerTitle;
    QString caption;
    QString accessibleName;

    bool operator==(const StorageDonutModel&) const = default;
};

} // namespace pebblenix
