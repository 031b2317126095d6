#include "photos_core/LibraryAnalyzer.h"

#include "platform/ByteSum.h"

#include <algorithm>
#include <iterator>

namespace pebblenix {

PhotoCategory PhotoCategorizer::category(const PhotoAssetInfo& asset) const {
    if (asset.mediaKind == MediaKind::video) {
        const bool isLarge = !asset.hasUnknownSize() && asset.estimatedBytes() >= largeVideoThreshold;
        return isLarge ? PhotoCategory::largeVideo : PhotoCategory::video;
    }
    if (asset.isScreenshot)
        return PhotoCategory::screenshot;
    return asset.isLivePhoto ? PhotoCategory::livePhoto : PhotoCategory::regularPhoto;
}

LibrarySummary LibraryAnalyzer::summarize(const std::vector<PhotoAssetInfo>& assets) const {
    LibrarySummary summary{.totalAssets = std::ssize(assets)};
    for (const PhotoAssetInfo& asset : assets) {
        const std::int64_t bytes = asset.estimatedBytes();
        summary.totalEstimatedBytes = addBytes(summary.totalEstimatedBytes, bytes);
        if (asset.hasUnknownSize())
            ++summary.unknownSizeAssets;
        CategorySummary& category = summary.byCategory[categorizer.category(asset)];
        ++category.count;
        category.estimatedBytes = addBytes(category.estimatedBytes, bytes);
    }
    return summary;
}

std::vector<PhotoAssetInfo> LibraryAnalyzer::assets(PhotoCategory category,
                                                    const std::vector<PhotoAssetInfo>& from) const {
    std::vector<PhotoAssetInfo> matching;
    std::ranges::copy_if(from, std::back_inserter(matching), [&](const PhotoAssetInfo& asset) {
        return categorizer.category(asset) == category;
    });
    return matching;
}

} // namespace pebblenix
