#pragma once

#include "photos_core/PhotoGroup.h"
#include "ui/photos/PhotoTotals.h"

#include <span>

namespace pebblenix {

/// One group of duplicate or similar photos as the screen lists it.
struct PhotoGroupRow {
    /// Unique among the rows of both kinds.
    std::string id;
    std::vector<PhotoAssetID> assetIDs;
    /// The keeper, and why it is proposed.
    PhotoAssetID recommended;
    std::string reason;
    /// Both are of the members other than the keeper.
    std::int64_t reclaimableBytes = 0;
    std::int64_t unknownSizeMembers = 0;

    static PhotoGroupRow duplicate(const DuplicatePhotoGroup& group, const PhotoAssetLookup& assetIndex);
    static PhotoGroupRow similar(const SimilarGroup& group, const PhotoAssetLookup& assetIndex);

    bool isSimilar() const;
    std::string reclaimText() const;

    bool operator==(const PhotoGroupRow&) const = default;
};

inline constexpr std::size_t maxListedGroups = 100;

struct VisibleRows {
    std::span<const PhotoGroupRow> shown;
    std::int64_t hiddenCount = 0;
};

/// The first `maxListedGroups` of `rows`; valid while they are.
VisibleRows visibleRows(std::span<const PhotoGroupRow> rows);

/// What cleaning all of `rows` would free.
std::string reclaimLine(std::span<const PhotoGroupRow> rows);

} // namespace pebblenix
