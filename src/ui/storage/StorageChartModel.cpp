#include "ui/storage/StorageChartModel.h"

#include "platform/ByteSum.h"
#include "platform/Format.h"

#include <algorithm>
#include <span>

namespace pebblenix {
namespace {

constexpr std::size_t cardRowLimit = 3;

void sortLargestFirst(std::vector<StorageSlice>& slices) {
    std::ranges::stable_sort(slices, std::greater{}, &StorageSlice::bytes);
}

std::vector<StorageSlice> categorySlices(const StorageBreakdown& breakdown) {
    std::vector<StorageSlice> slices;
    for (const StorageCategory category : allStorageCategories) {
        if (const std::int64_t bytes = breakdown.usage(category).bytes; bytes > 0)
            slices.push_back({.kind = StorageSlice::Kind::measured(category), .bytes = bytes});
    }
    sortLargestFirst(slices);
    return slices;
}

void addEstimate(StorageChartModel& chart, const std::optional<VolumeInfo>& volume) {
    if (!volume) {
        chart.notes.emplace_back("볼륨 정보를 읽을 수 없어 시스템 및 기타를 추정하지 못했습니다.");
        return;
    }
    const std::int64_t used = volume->usedBytes();
    if (chart.measuredBytes > used) {
        chart.notes.emplace_back("복제본 등으로 측정 합계가 사용량을 넘습니다.");
    } else if (chart.measuredBytes < used) {
        const std::int64_t estimated = used - chart.measuredBytes;
        chart.slices.push_back({.kind = StorageSlice::Kind::estimatedSystem(), .bytes = estimated});
        chart.centerTitle = formatBytes(used);
        chart.centerCaption =
            "측정 " + formatBytes(chart.measuredBytes) + " · 추정 " + formatBytes(estimated);
    }
}

std::string skippedNote(std::int64_t count, bool hasEstimate) {
    return "접근할 수 없어 건너뛴 항목 " + formatCount(count) + "개" +
           (hasEstimate ? " — 읽지 못한 항목의 용량은 '시스템 및 기타 (추정)'에 포함됩니다."
                        : " — 합계가 실제보다 적을 수 있습니다.");
}

} // namespace

std::string_view title(StorageCategory category) {
    switch (category) {
    case StorageCategory::apps: return "앱";
    case StorageCategory::photos: return "사진";
    case StorageCategory::documents: return "문서";
    case StorageCategory::videos: return "동영상";
    case StorageCategory::music: return "음악";
    case StorageCategory::downloads: return "다운로드";
    case StorageCategory::other: break;
    }
    return "기타";
}

std::string_view StorageSlice::Kind::id() const {
    return category ? rawValue(*category) : "system";
}

std::string_view StorageSlice::Kind::title() const {
    return category ? pebblenix::title(*category) : "시스템 및 기타 (추정)";
}

StorageChartModel StorageChartModel::make(const StorageScanResult& result,
                                          const std::optional<VolumeInfo>& volume,
                                          const StorageScope& scope) {
    const StorageBreakdown& breakdown = result.breakdown;
    StorageChartModel chart{
        .slices = categorySlices(breakdown),
        .measuredBytes = breakdown.totalBytes(),
        .centerTitle = formatBytes(breakdown.totalBytes()),
        .centerCaption = scope.representsVolume ? "측정 합계" : "선택한 폴더 · " + scope.label,
    };
    if (scope.representsVolume && chart.measuredBytes > 0)
        addEstimate(chart, volume);
    if (breakdown.skippedCount > 0)
        chart.notes.push_back(skippedNote(breakdown.skippedCount, chart.estimatedSlice().has_value()));

    const auto total = static_cast<double>(sumBytes(chart.slices, &StorageSlice::bytes));
    for (StorageSlice& slice : chart.slices)
        slice.fraction = static_cast<double>(slice.bytes) / total;
    return chart;
}

std::vector<StorageSlice> StorageChartModel::measuredSlices() const {
    return {slices.begin(), estimatedSlice() ? slices.end() - 1 : slices.end()};
}

std::optional<StorageSlice> StorageChartModel::estimatedSlice() const {
    if (slices.empty() || !slices.back().kind.isEstimated())
        return std::nullopt;
    return slices.back();
}

std::optional<double> StorageChartModel::measuredShare(const StorageSlice& slice) const {
    if (slice.kind.isEstimated() || measuredBytes < 1)
        return std::nullopt;
    return static_cast<double>(slice.bytes) / static_cast<double>(measuredBytes);
}

std::vector<StorageCardRow> StorageChartModel::cardRows(std::size_t limit) const {
    std::vector<StorageSlice> kept = measuredSlices();
    std::optional<std::int64_t> restBytes;
    if (limit + 1 < kept.size()) {
        restBytes = sumBytes(std::span(kept).subspan(limit), &StorageSlice::bytes);
        kept.resize(limit);
    }
    if (const auto estimated = estimatedSlice())
        kept.push_back(*estimated);
    sortLargestFirst(kept);

    std::vector<StorageCardRow> rows;
    rows.reserve(kept.size() + 1);
    for (const StorageSlice& slice : kept) {
        rows.push_back({.id = std::string(slice.kind.id()),
                        .title = std::string(slice.kind.title()),
                        .bytes = slice.bytes,
                        .kind = slice.kind});
    }
    if (restBytes) {
        rows.push_back({.id = "rest",
                        .title = "그 외",
                        .bytes = *restBytes,
                        .kind = StorageSlice::Kind::measured(StorageCategory::other)});
    }
    return rows;
}

StorageCardContent StorageCardContent::make(const StorageState& state,
                                            const std::optional<VolumeInfo>& volume, bool showsBreakdown) {
    if (!showsBreakdown)
        return {.kind = Kind::hidden};
    switch (state.kind) {
    case StorageState::Kind::idle: return {.kind = Kind::notAnalyzed};
    case StorageState::Kind::scanning: return {.kind = Kind::analyzing};
    case StorageState::Kind::failed: return {.kind = Kind::failed, .text = state.message};
    case StorageState::Kind::done: break;
    }
    if (!state.scope.representsVolume)
        return {.kind = Kind::folderOnly, .text = state.scope.label};
    return {.kind = Kind::rows,
            .rows = StorageChartModel::make(*state.result, volume, state.scope).cardRows(cardRowLimit)};
}

} // namespace pebblenix
