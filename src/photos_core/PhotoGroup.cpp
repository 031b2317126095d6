#include "photos_core/PhotoGroup.h"

#include "platform/ByteSum.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace pebblenix {
namespace {

/// One count for each of `keeperReasons`; the asset with the greater ones is the better keeper.
using Merits = std::array<std::int64_t, 4>;

constexpr std::array<const char*, 5> keeperReasons{"즐겨찾기", "최고 해상도", "가장 큰 파일", "먼저 촬영",
                                                   "같은 조건"};

Date captureTime(const PhotoAssetInfo& asset) {
    return asset.creationDate.value_or(Date::max());
}

Merits meritsOf(const PhotoAssetInfo& asset) {
    return {asset.isFavorite ? 1 : 0, std::int64_t{asset.pixelWidth} * asset.pixelHeight,
            asset.estimatedBytes(), -captureTime(asset).time_since_epoch().count()};
}

bool isBetterKeeper(const PhotoAssetInfo* a, const PhotoAssetInfo* b) {
    const auto order = meritsOf(*a) <=> meritsOf(*b);
    return std::is_eq(order) ? a->id < b->id : std::is_gt(order);
}

/// Names the first merit in which the keeper beats its closest rival. Among favourites that alone is said,
/// since another member may well be larger.
const char* keeperReason(const PhotoAssetInfo& keeper, const PhotoAssetInfo& runnerUp) {
    if (keeper.isFavorite)
        return keeperReasons.front();
    const Merits merits = meritsOf(keeper);
    const Merits rival = meritsOf(runnerUp);
    return keeperReasons.at(std::ranges::mismatch(merits, rival).in1 - merits.begin());
}

} // namespace

PhotoGroup PhotoGroup::of(std::vector<const PhotoAssetInfo*> members) {
    std::ranges::partial_sort(members, members.begin() + 2, isBetterKeeper);
    const PhotoAssetInfo& keeper = *members[0];
    PhotoGroup group{.id = keeper.id.rawValue,
                     .recommended = keeper.id,
                     .reason = keeperReason(keeper, *members[1]),
                     .reclaimableEstimatedBytes = sumBytes(members, [&](const PhotoAssetInfo* member) {
                         return member == &keeper ? 0 : member->estimatedBytes();
                     })};

    std::ranges::sort(members, [](const PhotoAssetInfo* a, const PhotoAssetInfo* b) {
        return captureTime(*a) != captureTime(*b) ? captureTime(*a) < captureTime(*b) : a->id < b->id;
    });
    group.assetIDs.reserve(members.size());
    for (const PhotoAssetInfo* member : members)
        group.assetIDs.push_back(member->id);
    return group;
}

bool PhotoGroup::precedes(const PhotoGroup& a, const PhotoGroup& b) {
    return std::tie(b.reclaimableEstimatedBytes, a.id) < std::tie(a.reclaimableEstimatedBytes, b.id);
}

} // namespace pebblenix
