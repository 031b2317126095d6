#pragma once

#include "photos_core/PhotoAssetInfo.h"

#include <map>

namespace pebblenix {

/// An asset is of the first category that fits it.
enum class PhotoCategory { largeVideo, video, screenshot, livePhoto, regularPhoto };

struct PhotoCategorizer {
    /// A video is large when all its resource sizes are known and their sum reaches this.
    std::int64_t largeVideoThreshold = 100'000'000;

    PhotoCategory category(const PhotoAssetInfo& asset) const;
};

struct CategorySummary {
    std::int64_t count = 0;
    std::int64_t estimatedBytes = 0;

    bool operator==(const CategorySummary&) const = default;
};

struct LibrarySummary {
    std::int64_t totalAssets = 0;
    std::int64_t totalEstimatedBytes = 0;
    /// Assets with a resource of no reported size.
    std::int64_t unknownSizeAssets = 0;
    /// A category without assets has no entry.
    std::map<PhotoCategory, CategorySummary> byCategory;

    bool operator==(const LibrarySummary&) const = default;
};

struct LibraryAnalyzer {
    PhotoCategorizer categorizer;

    LibrarySummary summarize(const std::vector<PhotoAssetInfo>& assets) const;
    /// In the order of `from`.
    std::vector<PhotoAssetInfo> assets(PhotoCategory category, const std::vector<PhotoAssetInfo>& from) const;
};

} // namespace pebblenix
