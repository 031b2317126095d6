#include "photos_core/PhotoAssetInfo.h"

#include "platform/ByteSum.h"

#include <algorithm>

namespace pebblenix {

std::int64_t PhotoAssetInfo::estimatedBytes() const {
    return sumBytes(resources, [](const auto& resource) { return resource.estimatedBytes.value_or(0); });
}

bool PhotoAssetInfo::hasUnknownSize() const {
    return std::ranges::any_of(resources, [](const auto& resource) { return !resource.estimatedBytes; });
}

PhotoAssetLookup pointersByID(const std::vector<PhotoAssetInfo>& assets) {
    PhotoAssetLookup index(assets.size());
    for (const PhotoAssetInfo& asset : assets)
        index.try_emplace(asset.id, &asset);
    return index;
}

std::vector<const PhotoAssetInfo*> withoutRepeatedIDs(const std::vector<PhotoAssetInfo>& assets) {
    std::vector<const PhotoAssetInfo*> firsts;
    std::unordered_set<std::string_view> seen(assets.size());
    for (const PhotoAssetInfo& asset : assets) {
        if (seen.insert(asset.id.rawValue).second)
            firsts.push_back(&asset);
    }
    return firsts;
}

} // namespace pebblenix
