#include "ui/dashboard/DashboardCards.h"

#include "platform/Format.h"
#include "ui/support/QtText.h"

#include <algorithm>

namespace pebblenix {
namespace {

QString bytesText(std::int64_t bytes) {
    return displayText(formatBytes(bytes));
}

QVariantMap categoryRow(const QString& label, std::int64_t bytes, std::string_view category) {
    return {{"label", label}, {"value", bytesText(bytes)}, {"category", displayText(category)}};
}

QString warningFor(UsageLevel level) {
    switch (level) {
    case UsageLevel::normal: break;
    case UsageLevel::warning: return "여유 공간이 부족해지고 있어요. 정리를 권장합니다.";
    case UsageLevel::critical: return "여유 공간이 거의 없습니다. 지금 정리하세요.";
    }
    return {};
}

double usedFractionOf(const VolumeInfo& volume) {
    if (volume.totalBytes < 1)
        return 0;
    return static_cast<double>(volume.usedBytes()) / static_cast<double>(volume.totalBytes);
}

void addBreakdown(VolumeCardModel& card, const StorageCardContent& content) {
    using Kind = StorageCardContent::Kind;
    card.showsBreakdown = content.kind != Kind::hidden;
    card.isAnalyzing = content.kind == Kind::analyzing;
    card.hasFailed = content.kind == Kind::failed;
    for (const StorageCardRow& row : content.rows)
        card.categories << categoryRow(displayText(row.title), row.bytes, row.kind.id());

    if (content.kind == Kind::notAnalyzed) {
        card.message = "종류별 사용량: 분석 전";
        card.action = "분석하기";
    } else if (content.kind == Kind::failed) {
        card.message = displayText(content.text);
        card.action = "다시 시도";
    } else if (content.kind == Kind::folderOnly) {
        card.message = composeText("선택한 폴더({}) 기준 결과는 디스크 분석에서 확인하세요.", content.text);
    }
}

} // namespace

VolumeCardModel VolumeCardModel::make(const VolumeInfo& volume, const StorageCardContent& content) {
    const auto& reclaimable = volume.availableForImportantUsageBytes;
    VolumeCardModel card{
        .key = rowKey(volume.url.string()),
        .name = displayText(volume.name),
        .accessibleName = composeText("{}, 여유 공간 {}, 전체 {}", volume.name,
                                      formatBytes(volume.availableBytes), formatBytes(volume.totalBytes)),
        .isInternal = volume.isInternal,
        .summary = composeText("{} / {}", formatBytes(volume.usedBytes()), formatBytes(volume.totalBytes)),
        .usedFraction = usedFractionOf(volume),
        .used = bytesText(volume.usedBytes()),
        .available = bytesText(volume.availableBytes),
        .reclaimable = reclaimable ? bytesText(*reclaimable) : QString(),
        .warning = warningFor(volume.usageLevel()),
        .isCritical = volume.usageLevel() == UsageLevel::critical,
    };
    addBreakdown(card, content);
    return card;
}

PhotoCardModel PhotoCardModel::make(const std::optional<PhotoLibraryBreakdown>& breakdown,
                                    bool hasLimitedAccess, const AnalysisCoordinator& analysis) {
    PhotoCardModel card{.summary = "분석 전",
                        .note = hasLimitedAccess ? "제한된 접근: 허용된 사진만 분석됩니다." : ""};
    const auto runs = [&analysis](AnalysisItemID item) {
        return analysis.state(item).kind == AnalysisState::Kind::running;
    };
    if (breakdown) {
        card.summary = composeText("전체 {}개 · 약 {} (추정)", formatCount(breakdown->totalCount),
                                   formatBytes(breakdown->totalBytes));
        for (const auto& row : breakdown->rows)
            card.categories << categoryRow(composeText("{} · {}개", row.title, formatCount(row.count)),
                                           row.bytes, row.id);
    } else if (runs(AnalysisItemID::largeVideos) || runs(AnalysisItemID::duplicatePhotos)) {
        card.isAnalyzing = true;
    } else if (analysis.isQueued(AnalysisItemID::largeVideos)) {
        card.isQueued = true;
    } else {
        card.canAnalyze = true;
    }
    return card;
}

StorageDonutModel StorageDonutModel::make(const std::optional<StorageChartModel>& chart) {
    if (!chart || chart->measuredBytes < 1)
        return {.centerTitle = "분석 전",
                .caption = "저장공간 분석을 실행하면 표시됩니다",
                .accessibleName = "저장공간 분석 전"};
    const QString total = bytesText(chart->measuredBytes);
    StorageDonutModel donut{
        .centerTitle = total, .caption = "측정된 공간", .accessibleName = "측정된 저장공간 " + total};
    for (const StorageSlice& slice : chart->measuredSlices())
        donut.slices << QVariantMap{{"category", displayText(slice.kind.id())},
                                    {"fraction", chart->measuredShare(slice).value_or(0)}};
    return donut;
}

} // namespace pebblenix
