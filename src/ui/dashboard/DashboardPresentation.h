#pragma once

#include "ui/dashboard/AnalysisCoordinator.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pebblenix {

/// What the dashboard's row for one analysis item shows.
struct CleanableCardModel {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString symbol MEMBER symbol CONSTANT)
    Q_PROPERTY(QString primary MEMBER primary CONSTANT)
    Q_PROPERTY(QString secondary MEMBER secondary CONSTANT)
    Q_PROPERTY(bool isMeasured MEMBER isMeasured CONSTANT)
    Q_PROPERTY(bool isUnavailable MEMBER isUnavailable CONSTANT)
    Q_PROPERTY(bool canReview MEMBER canReview CONSTANT)
    Q_PROPERTY(bool canRetry MEMBER canRetry CONSTANT)

public:
    static CleanableCardModel make(AnalysisItemID item, const AnalysisState& state);

    /// The item's raw value.
    QString key;
    QString title;
    QString symbol;
    /// A size when `isMeasured`, else a placeholder.
    QString primary;
    QString secondary;
    bool isMeasured = false;
    bool isUnavailable = false;
    bool canReview = false;
    bool canRetry = false;

    bool operator==(const CleanableCardModel&) const = default;
};

enum class AnalysisBannerPhase { idle, running, done };

AnalysisBannerPhase bannerPhase(const AnalysisCoordinator& analysis);

/// Where the analysis stands as a whole, and how the space it found divides among the items.
struct DashboardHeroModel {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool isRunning READ isRunning CONSTANT)
    Q_PROPERTY(bool isDone READ isDone CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)
    Q_PROPERTY(double totalBytes READ totalAsNumber CONSTANT)
    Q_PROPERTY(QVariantList barSegments READ barSegments CONSTANT)
    Q_PROPERTY(QString legend READ legend CONSTANT)

public:
    struct Segment {
        AnalysisItemID item;
        std::int64_t bytes = 0;

        bool operator==(const Segment&) const = default;
    };

    static DashboardHeroModel make(const AnalysisCoordinator& analysis);

    AnalysisBannerPhase phase = AnalysisBannerPhase::idle;
    QString title;
    QString detail;
    /// Only when there is space to reclaim.
    std::optional<std::int64_t> totalBytes;
    /// Largest first.
    std::vector<Segment> segments;

    bool isRunning() const { return phase == AnalysisBannerPhase::running; }
    bool isDone() const { return phase == AnalysisBannerPhase::done; }
    double totalAsNumber() const { return static_cast<double>(totalBytes.value_or(0)); }
    /// For each segment its `weight` and `opacity`.
    QVariantList barSegments() const;
    QString legend() const;

    bool operator==(const DashboardHeroModel&) const = default;
};

} // namespace pebblenix
