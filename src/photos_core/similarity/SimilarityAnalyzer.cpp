#include "photos_core/similarity/SimilarityAnalyzer.h"

#include "platform/ByteSum.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory_resource>
#include <tuple>

namespace pebblenix::SimilarityAnalyzer {
namespace {

struct Shot {
    Date takenAt;
    ImageSignature signature;
    double aspect = 0;
    bool isScreenshot = false;
    const PhotoAssetInfo* asset = nullptr;
};

/// The photos that can be compared at all, in time order.
std::vector<Shot> shotsOf(const std::vector<PhotoAssetInfo>& assets,
                          const PhotoAssetMap<ImageSignature>& signatures) {
    // The look-ups have a loop of their own, in which their waits for memory overlap.
    std::vector<const ImageSignature*> found(assets.size());
    std::ranges::transform(assets, found.begin(), [&](const PhotoAssetInfo& asset) {
        const auto entry = signatures.find(asset.id);
        return entry == signatures.end() ? nullptr : &entry->second;
    });

    std::vector<Shot> shots;
    shots.reserve(assets.size());
    std::pmr::monotonic_buffer_resource memory;
    std::pmr::unordered_set<const ImageSignature*> seen(assets.size(), &memory);
    for (std::size_t index = 0; index < assets.size(); ++index) {
        const PhotoAssetInfo& asset = assets[index];
        const ImageSignature* signature = found[index];
        if (!signature || !seen.insert(signature).second || signature->isFeatureless() ||
            asset.mediaKind != MediaKind::photo || !asset.creationDate)
            continue;
        shots.push_back(
            {.takenAt = *asset.creationDate,
             .signature = *signature,
             .aspect = asset.pixelHeight > 0 ? static_cast<double>(asset.pixelWidth) / asset.pixelHeight : 0,
             .isScreenshot = asset.isScreenshot,
             .asset = &asset});
    }
    std::ranges::sort(shots, [](const Shot& a, const Shot& b) {
        return std::tie(a.takenAt, a.signature.hash, a.asset->id) <
               std::tie(b.takenAt, b.signature.hash, b.asset->id);
    });
    return shots;
}

/// Time order visits the assets all over memory; a large library would mostly wait for them.
/// Inlined by force, since a call that only prefetches is dropped as having no effect.
[[gnu::always_inline]] inline void prefetchAhead(const std::vector<Shot>& shots, std::size_t index) {
    constexpr std::size_t lead = 8;
    if (index + 2 * lead >= shots.size())
        return;
    const PhotoAssetInfo& far = *shots[index + 2 * lead].asset;
    __builtin_prefetch(&far.id);
    __builtin_prefetch(&far.resources);
    const PhotoAssetInfo& near = *shots[index + lead].asset;
    __builtin_prefetch(near.id.rawValue.data());
    for (const PhotoResourceInfo& resource : near.resources)
        __builtin_prefetch(&resource.estimatedBytes);
}

/// Sorts shots, given in time order, into groups. Only a bounded number of groups is open at once, so the
/// work for one shot does not grow with the library.
class Grouping {
public:
    Grouping(const SimilarityConfig& config, std::size_t shotCount) : config_(config) {
        closed_.reserve(shotCount / 2);
    }

    /// `shot` must outlive this.
    void add(const Shot& shot) {
        while (!open_.empty() && isTooOldFor(open_.front(), shot))
            closeOldest();

        OpenGroup* closest = nullptr;
        int closestDistance = config_.maxDistance + 1;
        for (OpenGroup& group : open_) {
            const std::optional<int> distance = farthestMember(group, shot);
            if (distance && *distance < closestDistance) {
                closest = &group;
                closestDistance = *distance;
            }
        }
        if (closest) {
            closest->others.push_back(&shot);
            closest->maxDistance = std::max(closest->maxDistance, closestDistance);
            return;
        }
        open_.push_back({.first = &shot});
        if (std::ssize(open_) > config_.maxActiveGroups)
            closeOldest();
    }

    std::vector<SimilarGroup> finish() {
        while (!open_.empty())
            closeOldest();
        std::ranges::sort(closed_, PhotoGroup::precedes);
        return std::move(closed_);
    }

private:
    struct OpenGroup {
        const Shot* first = nullptr;
        std::vector<const Shot*> others;
        int maxDistance = 0;
    };

    bool isTooOldFor(const OpenGroup& group, const Shot& shot) const {
        return std::chrono::duration<double>(shot.takenAt - group.first->takenAt).count() >
               config_.timeWindow;
    }

    bool areAlike(const Shot& a, const Shot& b) const {
        // A thumbnail shows a screen's layout and not its text, so a small distance proves nothing there.
        const int maxDistance = a.isScreenshot || b.isScreenshot ? 0 : config_.maxDistance;
        return a.signature.distance(b.signature) <= maxDistance &&
               a.signature.colorDifference(b.signature) <= config_.maxColorDifference &&
               std::abs(a.aspect - b.aspect) <= config_.maxAspectDifference * std::max(a.aspect, b.aspect);
    }

    /// The largest distance from `shot` to a member; nothing when it may not join.
    std::optional<int> farthestMember(const OpenGroup& group, const Shot& shot) const {
        if (!areAlike(*group.first, shot) || std::ssize(group.others) + 1 >= config_.maxGroupSize)
            return std::nullopt;
        int distance = group.first->signature.distance(shot.signature);
        for (const Shot* member : group.others) {
            if (!areAlike(*member, shot))
                return std::nullopt;
            distance = std::max(distance, member->signature.distance(shot.signature));
        }
        return distance;
    }

    void closeOldest() {
        const OpenGroup& group = open_.front();
        if (!group.others.empty()) {
            std::vector<const PhotoAssetInfo*> members{group.first->asset};
            for (const Shot* member : group.others)
                members.push_back(member->asset);
            closed_.push_back({PhotoGroup::of(std::move(members)), group.maxDistance});
        }
        open_.pop_front();
    }

    SimilarityConfig config_;
    /// Oldest first.
    std::deque<OpenGroup> open_;
    std::vector<SimilarGroup> closed_;
};

} // namespace

std::vector<SimilarGroup> analyze(const std::vector<PhotoAssetInfo>& assets,
                                  const PhotoAssetMap<ImageSignature>& signatures,
                                  const SimilarityConfig& config) {
    const std::vector<Shot> shots = shotsOf(assets, signatures);
    Grouping grouping(config, shots.size());
    for (std::size_t index = 0; index < shots.size(); ++index) {
        prefetchAhead(shots, index);
        grouping.add(shots[index]);
    }
    return grouping.finish();
}

std::optional<SimilarGroup> prune(const SimilarGroup& group, const PhotoAssetLookup& assetsByID) {
    SimilarGroup pruned = group;
    std::erase_if(pruned.assetIDs, [&](const PhotoAssetID& id) { return !assetsByID.contains(id); });
    if (!assetsByID.contains(group.recommended) || pruned.assetIDs.size() < 2)
        return std::nullopt;
    pruned.reclaimableEstimatedBytes = sumBytes(pruned.assetIDs, [&](const PhotoAssetID& id) {
        return id == group.recommended ? 0 : assetsByID.at(id)->estimatedBytes();
    });
    return pruned;
}

} // namespace pebblenix::SimilarityAnalyzer
