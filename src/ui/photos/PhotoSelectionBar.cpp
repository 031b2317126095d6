#include "ui/photos/PhotoSelectionBar.h"

#include "platform/Format.h"

#include <fmt/format.h>

#include <algorithm>

namespace pebblenix {

std::optional<PhotoSelectionBar>
PhotoSelectionBar::make(const PhotoAssetIDSet& selection, const PhotoAssetLookup& assetIndex,
                        std::initializer_list<std::span<const PhotoGroupRow>> rowLists) {
    PhotoSelectionBar bar;
    for (const PhotoAssetID& id : selection) {
        if (const auto entry = assetIndex.find(id); entry != assetIndex.end())
            bar.add(*entry->second);
    }
    if (bar.count == 0)
        return std::nullopt;

    const auto isSelected = [&](const PhotoAssetID& id) { return selection.contains(id); };
    for (const auto rows : rowLists) {
        for (const PhotoGroupRow& row : rows) {
            if (!row.assetIDs.empty() && std::ranges::all_of(row.assetIDs, isSelected))
                bar.fullySelectedGroupIDs.push_back(row.id);
        }
    }
    return bar;
}

std::string PhotoSelectionBar::summaryText() const {
    return fmt::format("선택 항목 {}개 · {}", formatCount(count), estimatedSizeText(bytes, unknownSizeCount));
}

std::optional<std::string> PhotoSelectionBar::fullySelectedWarning() const {
    if (fullySelectedGroupIDs.empty())
        return std::nullopt;
    return formatCount(fullySelectedGroups()) + "그룹은 모든 사본이 선택되어 있습니다";
}

} // namespace pebblenix
