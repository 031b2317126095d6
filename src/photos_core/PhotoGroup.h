#pragma once

#include "photos_core/PhotoAssetInfo.h"

namespace pebblenix {

/// Assets of which one is enough.
struct PhotoGroup {
    std::string id;
    /// In order of capture.
    std::vector<PhotoAssetID> assetIDs;
    /// The member proposed to keep.
    PhotoAssetID recommended;
    /// Why that one, in a few Korean characters.
    std::string reason;
    /// Of the members other than the recommended one.
    std::int64_t reclaimableEstimatedBytes = 0;

    /// The group of two or more assets, the same whatever their order. The keeper is a favourite, then
    /// the one with the most pixels, the most bytes, the oldest, the first by id.
    static PhotoGroup of(std::vector<const PhotoAssetInfo*> members);
    /// The order in which groups are listed: the most reclaimable bytes first.
    static bool precedes(const PhotoGroup& a, const PhotoGroup& b);

    bool operator==(const PhotoGroup&) const = default;
};

using DuplicatePhotoGroup = PhotoGroup;

struct SimilarGroup : PhotoGroup {
    /// The largest signature distance between two members.
    int maxDistance = 0;

    bool operator==(const SimilarGroup&) const = default;
};

} // namespace pebblenix
