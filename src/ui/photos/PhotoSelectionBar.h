#pragma once

#include "ui/photos/PhotoGroupRow.h"

namespace pebblenix {

/// The totals of the selected photos that are in the library.
struct PhotoSelectionBar : PhotoTotals {
    /// The rows of which no photo would be left, in row order.
    std::vector<std::string> fullySelectedGroupIDs;

    /// Nothing when no selected photo is in `assetIndex`.
    static std::optional<PhotoSelectionBar>
    make(const PhotoAssetIDSet& selection, const PhotoAssetLookup& assetIndex,
         std::initializer_list<std::span<const PhotoGroupRow>> rowLists);

    std::int64_t fullySelectedGroups() const { return std::ssize(fullySelectedGroupIDs); }
    std::string summaryText() const;
    std::optional<std::string> fullySelectedWarning() const;

    bool operator==(const PhotoSelectionBar&) const = default;
};

} // namespace pebblenix
