#include "ui/photos/PhotoCell.h"

#include "platform/Format.h"
#include "ui/photos/PhotoGroupRow.h"
#include "ui/support/QtText.h"

#include <cmath>

namespace pebblenix {
namespace {

constexpr std::int64_t secondsPerMinute = 60;

PhotoCell plainCell(const PhotoAssetInfo& asset, std::string_view kind, bool isSelected) {
    return {.id = asset.id,
            .modificationDate = asset.modificationDate,
            .isSelected = isSelected,
            .accessibilityText = composeText("{}, {} 추정", kind, formatBytes(asset.estimatedBytes()))};
}

} // namespace

PhotoCell PhotoCell::inGroup(const PhotoAssetInfo& asset, const PhotoGroupRow& group, bool isSelected) {
    PhotoCell cell = plainCell(asset, "사진", isSelected);
    cell.groupID = group.id;
    cell.isKeeper = asset.id == group.recommended;
    if (cell.isKeeper) {
        cell.badge = isSelected ? "선택됨 · 대표 추천과 다름" : composeText("대표(유지) · {}", group.reason);
        // It is too long for one line of a cell, and breaks best between its halves.
        cell.badge.replace(" · ", "\n");
        cell.accessibilityText =
            isSelected ? "대표 추천 사진이지만 선택되어 있습니다. 탭하면 선택 해제" : "대표 사진, 유지됩니다";
    }
    return cell;
}

PhotoCell PhotoCell::inTab(const PhotoAssetInfo& asset, PhotoTab tab, bool isSelected) {
    PhotoCell cell = plainCell(asset, title(tab), isSelected);
    if (asset.mediaKind == MediaKind::video)
        cell.badge = durationText(asset.duration);
    return cell;
}

QString durationText(double seconds) {
    if (!(seconds >= 0 && seconds < static_cast<double>(std::numeric_limits<std::int64_t>::max())))
        return {};
    const std::int64_t whole = std::llround(seconds);
    return composeText("{}:{:02}", whole / secondsPerMinute, whole % secondsPerMinute);
}

} // namespace pebblenix
