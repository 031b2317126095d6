#pragma once

#include "ui/photos/PhotoGroupRow.h"
#include "ui/photos/PhotoTab.h"

namespace pebblenix {

/// What the photos screen says about one tab.
struct PhotosTabSummary {
    PhotoTab tab = PhotoTab::duplicates;
    /// For the tab's pill; nothing while similar photos have not been looked for.
    std::optional<std::int64_t> count;
    std::string headline;
    std::optional<std::string> caution;

    /// A group tab is described by its `rows`, any other by its `assets`.
    static PhotosTabSummary make(PhotoTab tab, std::span<const PhotoGroupRow> rows,
                                 const std::vector<PhotoAssetInfo>& assets, bool hasAnalyzedSimilarity);

    bool operator==(const PhotosTabSummary&) const = default;
};

} // namespace pebblenix
