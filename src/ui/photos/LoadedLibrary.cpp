#include "ui/photos/LoadedLibrary.h"

#include "ui/support/ShareLarge.h"

#include <algorithm>

namespace pebblenix {
namespace {

/// Brings the snapshot up to date; false when the library cannot tell what changed since it was taken.
bool followChanges(PhotoIndexSnapshot& snapshot, const PhotoLibraryProviding& library,
                   const std::stop_token& stop) {
    const auto changes = snapshot.token ? library.changes(*snapshot.token, stop) : std::nullopt;
    if (!changes)
        return false;

    std::vector<PhotoAssetInfo> fetched;
    if (!changes->upserted.empty())
        fetched = library.assets({changes->upserted.begin(), changes->upserted.end()}, stop);
    if (fetched.size() < changes->upserted.size())
        return false;
    snapshot.assets = changes->apply(std::move(snapshot.assets), std::move(fetched));
    snapshot.similarGroups = changes->prune(std::move(snapshot.similarGroups));
    if (changes->token)
        snapshot.token = changes->token;
    return true;
}

/// An edited photo may no longer look like the rest of its group.
std::vector<SimilarGroup> withoutEdited(std::vector<SimilarGroup> groups, const PhotoCatalog& before,
                                        const PhotoCatalog& after) {
    const auto wasEdited = [&](const PhotoAssetID& id) {
        const PhotoAssetInfo* earlier = before.find(id);
        const PhotoAssetInfo* later = after.find(id);
        return earlier && later && *earlier != *later;
    };
    std::erase_if(groups,
                  [&](const SimilarGroup& group) { return std::ranges::any_of(group.assetIDs, wasEdited); });
    return groups;
}

} // namespace

LoadedLibrary LoadedLibrary::reloaded(const PhotosServices& services, bool limited,
                                      const std::stop_token& stop) const {
    // The assets and the token come from one source: an old list under a new token would miss deletions.
    std::optional<PhotoIndexSnapshot> known;
    if (isLoaded())
        known = snapshot();
    else if (services.photoIndex)
        known = services.photoIndex->load();

    if (!known || known->limitedAccess != limited || !followChanges(*known, *services.library, stop)) {
        PhotoLibraryContents contents = services.library->fetchAllAssets(stop);
        known = PhotoIndexSnapshot{.token = std::move(contents.token), .assets = std::move(contents.assets)};
    }

    LoadedLibrary next = withAssets(std::move(known->assets));
    next.indexToken = std::move(known->token);
    next.indexLimited = limited;
    if (known->similarityAnalyzed && (!next.similar || next.similar->groups != known->similarGroups)) {
        next.similar = std::make_shared<SimilarPhotos>(
            SimilarPhotos::within(*next.catalog, known->similarGroups, known->similarityUnavailable));
    }
    return next;
}

LoadedLibrary LoadedLibrary::reread(const PhotoLibraryProviding& library, const PhotoAssetIDSet& ids,
                                    const std::stop_token& stop) const {
    const std::vector<PhotoAssetInfo> fetched = library.assets({ids.begin(), ids.end()}, stop);
    const PhotoAssetLookup fresh = pointersByID(fetched);

    std::vector<PhotoAssetInfo> assets;
    for (const PhotoAssetInfo& asset : catalog->assets) {
        if (const auto entry = fresh.find(asset.id); entry != fresh.end())
            assets.push_back(*entry->second);
        else if (!ids.contains(asset.id))
            assets.push_back(asset);
    }
    return withRemaining(std::move(assets), 0);
}

LoadedLibrary LoadedLibrary::without(const PhotoAssetIDSet& gone, std::int64_t deletedCount) const {
    std::vector<PhotoAssetInfo> assets = catalog->assets;
    std::erase_if(assets, [&](const PhotoAssetInfo& asset) { return gone.contains(asset.id); });
    return withRemaining(std::move(assets), deletedCount);
}

PhotoAssetIDSet LoadedLibrary::withKeepers(PhotoAssetIDSet selection) const {
    std::vector<PhotoAssetID> keepers;
    for (const auto rows : groupRows()) {
        for (const PhotoGroupRow& row : rows) {
            if (std::ranges::any_of(row.assetIDs, [&](const auto& id) { return selection.contains(id); }))
                keepers.push_back(row.recommended);
        }
    }
    selection.insert(keepers.begin(), keepers.end());
    return selection;
}

void LoadedLibrary::narrow(PhotoAssetIDSet& selection, const PhotoCatalog& later) const {
    PhotoAssetIDSet unkept;
    for (const auto rows : groupRows()) {
        for (const PhotoGroupRow& row : rows) {
            if (!later.find(row.recommended) && !selection.contains(row.recommended))
                unkept.insert(row.assetIDs.begin(), row.assetIDs.end());
        }
    }
    std::erase_if(selection, [&](const PhotoAssetID& id) { return !later.find(id) || unkept.contains(id); });
}

PhotoIndexSnapshot LoadedLibrary::snapshot() const {
    return {.savedAt = currentDate(),
            .limitedAccess = indexLimited.value_or(false),
            .token = indexToken,
            .assets = catalog->assets,
            .similarGroups = similar ? similar->groups : std::vector<SimilarGroup>(),
            .similarityAnalyzed = similar != nullptr,
            .similarityUnavailable = similar ? similar->unavailable : 0};
}

std::array<std::span<const PhotoGroupRow>, 2> LoadedLibrary::groupRows() const {
    return {catalog->duplicateRows, similar ? std::span(similar->rows) : std::span<const PhotoGroupRow>()};
}

LoadedLibrary LoadedLibrary::withRemaining(std::vector<PhotoAssetInfo> assets,
                                           std::int64_t deletedCount) const {
    LoadedLibrary next = withAssets(std::move(assets));
    // A photo that is only away, as on an unplugged disk, returns unchanged: the token would never report it.
    if (std::ssize(next.catalog->assets) + deletedCount < std::ssize(catalog->assets))
        next.indexToken.reset();
    return next;
}

LoadedLibrary LoadedLibrary::withAssets(std::vector<PhotoAssetInfo> assets) const {
    if (assets == catalog->assets)
        return *this;

    LoadedLibrary next = *this;
    next.catalog = shareLarge<PhotoCatalog>(std::move(assets));
    if (similar) {
        next.similar = std::make_shared<SimilarPhotos>(SimilarPhotos::within(
            *next.catalog, withoutEdited(similar->groups, *catalog, *next.catalog), similar->unavailable));
    }
    return next;
}

} // namespace pebblenix
