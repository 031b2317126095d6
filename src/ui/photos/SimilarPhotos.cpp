#include "ui/photos/SimilarPhotos.h"

#include "photos_core/similarity/SimilarityAnalyzer.h"

namespace pebblenix {

SimilarPhotos SimilarPhotos::within(const PhotoCatalog& catalog, const std::vector<SimilarGroup>& groups,
                                    std::int64_t unavailable) {
    SimilarPhotos similar{.unavailable = unavailable};
    for (const SimilarGroup& group : groups) {
        if (auto pruned = SimilarityAnalyzer::prune(group, catalog.assetIndex)) {
            similar.rows.push_back(PhotoGroupRow::similar(*pruned, catalog.assetIndex));
            similar.groups.push_back(std::move(*pruned));
        }
    }
    return similar;
}

} // namespace pebblenix
