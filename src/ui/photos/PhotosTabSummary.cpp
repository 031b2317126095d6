#include "ui/photos/PhotosTabSummary.h"

#include "platform/Format.h"

#include <fmt/format.h>

namespace pebblenix {
namespace {

PhotosTabSummary ofDuplicates(std::span<const PhotoGroupRow> rows) {
    if (rows.empty())
        return {.tab = PhotoTab::duplicates, .count = 0, .headline = "동일 사진 후보를 찾지 못했습니다"};
    return {.tab = PhotoTab::duplicates,
            .count = std::ssize(rows),
            .headline =
                fmt::format("{}그룹의 동일 사진 후보 · {}", formatCount(std::ssize(rows)), reclaimLine(rows)),
            .caution = "메타데이터가 같은 후보입니다. 같은 사진이 아닐 수 있으니 직접 확인해 주세요."};
}

PhotosTabSummary ofSimilar(std::span<const PhotoGroupRow> rows, bool isAnalyzed) {
    if (!isAnalyzed)
        return {.tab = PhotoTab::similar, .headline = "유사 사진을 찾으려면 분석하세요"};
    if (rows.empty())
        return {.tab = PhotoTab::similar, .count = 0, .headline = "유사 사진 후보를 찾지 못했습니다"};
    return {.tab = PhotoTab::similar,
            .count = std::ssize(rows),
            .headline =
                fmt::format("유사 사진 후보 {}그룹 · {}", formatCount(std::ssize(rows)), reclaimLine(rows)),
            .caution = "시각적으로 비슷한 사진입니다. 동일한 사진이 아닐 수 있으니 직접 확인해 주세요."};
}

PhotosTabSummary ofCategory(PhotoTab tab, const PhotoTotals& totals) {
    if (totals.count == 0)
        return {.tab = tab, .count = 0, .headline = "찾은 항목이 없습니다"};
    return {.tab = tab,
            .count = totals.count,
            .headline = fmt::format("{}개 · {}", formatCount(totals.count),
                                    estimatedSizeText(totals.bytes, totals.unknownSizeCount))};
}

} // namespace

PhotosTabSummary PhotosTabSummary::make(PhotoTab tab, std::span<const PhotoGroupRow> rows,
                                        const std::vector<PhotoAssetInfo>& assets,
                                        bool hasAnalyzedSimilarity) {
    switch (tab) {
    case PhotoTab::duplicates: return ofDuplicates(rows);
    case PhotoTab::similar: return ofSimilar(rows, hasAnalyzedSimilarity);
    default: return ofCategory(tab, PhotoTotals::of(assets));
    }
}

} // namespace pebblenix
