#include "ui/photos/SimilarPhotos.h"

#include "photos_core/similarity/SimilarityAnalyzer.h"

namespace pebblenix {
namespace {

PhotoAssetIndex membersIn(const PhotoCatalog& catalog, const SimilarGroup& group) {
    PhotoAssetIndex members;
    for (const PhotoAssetID& id : group.assetIDs) {
        if (const PhotoAssetInfo* asset = catalog.find(id))
            members.emplace(id, *asset);
    }
    return members;
}

} // namespace

SimilarPhotos SimilarPhotos::within(const PhotoCatalog& catalog, const std::vector<SimilarGroup>& groups,
                                    std::int64_t unavailable) {
    SimilarPhotos similar{.unavailable = unavailable};
    for (const SimilarGroup& group : groups) {
        if (auto pruned = SimilarityAnalyzer::prune(group, membersIn(catalog, group))) {
            similar.rows.push_back(PhotoGroupRow::similar(*pruned, catalog.assetIndex));
            similar.groups.push_back(std::move(*pruned));
        }
    }
    return similar;
}

} // namespace pebblenix
