#pragma once

#include "photos_core/PhotoGroup.h"
#include "photos_core/similarity/ImageSignature.h"

namespace pebblenix {

/// The limits hold between every two members of a group, so that no chain joins unlike pictures.
struct SimilarityConfig {
    int maxDistance = 14;
    /// Seconds between capture times.
    double timeWindow = 600;
    /// As a share of the larger ratio of width to height.
    double maxAspectDifference = 0.05;
    int maxGroupSize = 50;
    int maxColorDifference = 48;
    /// How many groups stay open to new members while the photos are scanned in time order.
    int maxActiveGroups = 200;
};

namespace SimilarityAnalyzer {

/// The same groups whatever the order of `assets`. Featureless and undated photos are in none.
std::vector<SimilarGroup> analyze(const std::vector<PhotoAssetInfo>& assets,
                                  const PhotoAssetMap<ImageSignature>& signatures,
                                  const SimilarityConfig& config = {});

/// `group` with only the members in `assetsByID`; nothing when its keeper is gone or alone.
std::optional<SimilarGroup> prune(const SimilarGroup& group, const PhotoAssetLookup& assetsByID);

} // namespace SimilarityAnalyzer

} // namespace pebblenix
