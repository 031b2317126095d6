#include "ui/dashboard/DashboardPresentation.h"

#include "platform/Format.h"
#include "platform/Text.h"
#include "ui/support/QtText.h"

#include <algorithm>

namespace pebblenix {

CleanableCardModel CleanableCardModel::make(AnalysisItemID item, const AnalysisState& state) {
    CleanableCardModel card{.key = displayText(rawValue(item)),
                            .title = displayText(pebblenix::title(item)),
                            .symbol = displayText(pebblenix::symbol(item)),
                            .primary = "—",
                            .secondary = displayText(state.message)};
    switch (state.kind) {
    case AnalysisState::Kind::done:
        card.primary = displayText(formatBytes(state.result.bytes));
        card.secondary = displayText(
            joinParts({formatCount(state.result.count) + "개 항목", state.result.note.value_or("")}));
        card.isMeasured = card.canReview = true;
        break;
    case AnalysisState::Kind::failed: card.canReview = card.canRetry = true; break;
    case AnalysisState::Kind::unavailable: card.isUnavailable = true; break;
    case AnalysisState::Kind::notAnalyzed:
        card.secondary = "분석 전";
        card.canReview = true;
        break;
    case AnalysisState::Kind::running:
        card.primary = "분석 중…";
        card.secondary = "잠시만 기다려 주세요";
        break;
    }
    return card;
}

AnalysisBannerPhase bannerPhase(const AnalysisCoordinator& analysis) {
    if (analysis.isRunning())
        return AnalysisBannerPhase::running;
    return analysis.hasResults() ? AnalysisBannerPhase::done : AnalysisBannerPhase::idle;
}

DashboardHeroModel DashboardHeroModel::make(const AnalysisCoordinator& analysis) {
    const AnalysisBannerPhase phase = bannerPhase(analysis);
    if (phase == AnalysisBannerPhase::running)
        return {.phase = phase,
                .title = "분석하고 있어요…",
                .detail = "다른 화면으로 이동해도 분석은 계속됩니다."};
    if (phase == AnalysisBannerPhase::idle)
        return {
            .phase = phase,
            .title = "정리할 수 있는 항목을 찾아보세요",
            .detail =
                "캐시, 중복 파일, 사진을 한 번에 분석합니다. 분석은 읽기만 하고 아무것도 지우지 않습니다."};
    if (analysis.totalBytes() < 1)
        return {.phase = phase,
                .title = "정리할 항목을 찾지 못했습니다",
                .detail = "분석한 항목에서 정리할 수 있는 공간이 없습니다."};

    DashboardHeroModel hero{.phase = phase,
                            .title = "지금 정리할 수 있는 공간",
                            .detail = "예상 · 지우기 전에 항상 확인합니다.",
                            .totalBytes = analysis.totalBytes()};
    for (const AnalysisItemID item : analysis.visible())
        if (const std::int64_t bytes = analysis.state(item).result.bytes; bytes > 0)
            hero.segments.push_back({.item = item, .bytes = bytes});
    std::ranges::stable_sort(hero.segments, std::greater(), &Segment::bytes);
    return hero;
}

QVariantList DashboardHeroModel::barSegments() const {
    constexpr std::array opacities{1.0, 0.7, 0.5, 0.35, 0.25};
    QVariantList list;
    for (std::size_t position = 0; position < segments.size(); ++position)
        list << QVariantMap{{"weight", static_cast<double>(segments[position].bytes)},
                            {"opacity", opacities[std::min(position, opacities.size() - 1)]}};
    return list;
}

QString DashboardHeroModel::legend() const {
    std::vector<std::string> parts;
    parts.reserve(segments.size());
    for (const Segment& segment : segments)
        parts.push_back(std::string(pebblenix::title(segment.item)) + " " + formatBytes(segment.bytes));
    return displayText(joinParts(parts));
}

} // namespace pebblenix
