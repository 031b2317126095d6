#include "photos_core/PhotoLibraryChanges.h"

#include <algorithm>

namespace pebblenix {

std::vector<PhotoAssetInfo> PhotoLibraryChanges::apply(std::vector<PhotoAssetInfo> previous,
                                                       std::vector<PhotoAssetInfo> fetched) const {
    std::erase_if(previous, [&](const PhotoAssetInfo& asset) {
        return upserted.contains(asset.id) || deleted.contains(asset.id);
    });
    for (PhotoAssetInfo& asset : fetched) {
        if (!deleted.contains(asset.id))
            previous.push_back(std::move(asset));
    }
    return previous;
}

std::vector<SimilarGroup> PhotoLibraryChanges::prune(std::vector<SimilarGroup> groups) const {
    std::erase_if(groups, [&](const SimilarGroup& group) {
        return std::ranges::any_of(group.assetIDs, [&](const auto& id) { return upserted.contains(id); });
    });
    return groups;
}

} // namespace pebblenix
