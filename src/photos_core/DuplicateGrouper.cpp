#include "photos_core/DuplicateGrouper.h"

#include <algorithm>
#include <map>

namespace pebblenix::DuplicateGrouper {
namespace {

struct Traits {
    Date capturedAt;
    MediaKind mediaKind = MediaKind::other;
    int pixelWidth = 0;
    int pixelHeight = 0;
    double duration = 0;
    std::vector<std::int64_t> resourceSizes;

    auto operator<=>(const Traits&) const = default;
};

std::optional<Traits> knownTraits(const PhotoAssetInfo& asset) {
    const bool knowsDuration = asset.mediaKind == MediaKind::video ? asset.duration > 0 : asset.duration >= 0;
    if (!asset.creationDate || asset.isDatedByFile || asset.pixelWidth <= 0 || asset.pixelHeight <= 0 ||
        !knowsDuration || asset.resources.empty() || asset.hasUnknownSize())
        return std::nullopt;

    Traits traits{.capturedAt = *asset.creationDate,
                  .mediaKind = asset.mediaKind,
                  .pixelWidth = asset.pixelWidth,
                  .pixelHeight = asset.pixelHeight,
                  .duration = asset.duration};
    for (const PhotoResourceInfo& resource : asset.resources)
        traits.resourceSizes.push_back(*resource.estimatedBytes);
    std::ranges::sort(traits.resourceSizes);
    return traits;
}

} // namespace

std::vector<DuplicatePhotoGroup> groups(const std::vector<PhotoAssetInfo>& assets) {
    std::map<Traits, std::vector<const PhotoAssetInfo*>> alike;
    for (const PhotoAssetInfo* asset : withoutRepeatedIDs(assets)) {
        if (auto traits = knownTraits(*asset))
            alike[std::move(*traits)].push_back(asset);
    }

    std::vector<DuplicatePhotoGroup> result;
    for (auto& [traits, members] : alike) {
        if (members.size() > 1)
            result.push_back(PhotoGroup::of(std::move(members)));
    }
    std::ranges::sort(result, PhotoGroup::precedes);
    return result;
}

} // namespace pebblenix::DuplicateGrouper
