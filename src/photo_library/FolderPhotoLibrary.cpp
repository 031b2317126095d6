#include "photo_library/FolderPhotoLibrary.h"

#include "photo_library/AssetDescription.h"
#include "photo_library/RecentlyDeleted.h"
#include "platform/Cancelled.h"
#include "platform/FileSystem.h"
#include "platform/Parallel.h"

#include <algorithm>
#include <cerrno>
#include <set>

namespace pebblenix {
namespace {

/// The families with a file that only one of the two states has, or that differs between them.
std::set<std::string_view> changedFamilies(const LibraryState::Stamps& before,
                                           const LibraryState::Stamps& after) {
    std::vector<std::pair<std::string_view, std::string_view>> differing;
    std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(),
                                  std::back_inserter(differing));
    std::set<std::string_view> families;
    for (const auto& [path, stamp] : differing)
        families.insert(familyOf(path));
    return families;
}

} // namespace

PhotoAuthorization FolderPhotoLibrary::authorizationStatus() const {
    try {
        // Reaching "." takes the right to enter the folder, opening it the right to list it.
        openDirectory(folder_.root() / ".", FollowLink::yes);
    } catch (const FileError& error) {
        if (error.code() != ENOENT)
            return PhotoAuthorization::denied;
    }
    return PhotoAuthorization::authorized;
}

PhotoLibraryContents FolderPhotoLibrary::fetchAllAssets(const std::stop_token& stop) const {
    LibraryListing listing = load(stop);
    const LibraryState state(listing.files);
    return {.assets = describe(groupIntoAssets(folder_, std::move(listing.files), stop), stop),
            .token = states_.save(state)};
}

std::optional<PhotoLibraryChanges> FolderPhotoLibrary::changes(const ChangeToken& since,
                                                               const std::stop_token& stop) const {
    LibraryListing listing;
    try {
        listing = load(stop);
    } catch (const FileError&) {
        return std::nullopt;
    }
    LibraryState state(listing.files);
    if (state.token() == since)
        return PhotoLibraryChanges{.token = since};
    const std::optional<LibraryState> earlier = states_.load(since);
    if (!earlier)
        return std::nullopt;

    const LibraryState::Stamps before = earlier->stamps();
    for (const auto& [path, stamp] : before)
        if (listing.isSilentOn(path))
            state.add(path, stamp);
    const std::set<std::string_view> families = changedFamilies(before, state.stamps());
    std::erase_if(listing.files,
                  [&](const LibraryFile& file) { return !families.contains(familyOf(file.path)); });

    PhotoLibraryChanges changes;
    for (const AssetFiles& asset : groupIntoAssets(folder_, std::move(listing.files), stop))
        changes.upserted.insert(asset.id());
    for (const auto& [path, stamp] : before) {
        if (!families.contains(familyOf(path)) || listing.isSilentOn(path))
            continue;
        if (PhotoAssetID id{std::string(path)}; !changes.upserted.contains(id))
            changes.deleted.insert(std::move(id));
    }
    // With the old token kept, a photo that has just come could go again without ever being reported.
    changes.token = states_.save(state);
    return changes.token ? std::optional(std::move(changes)) : std::nullopt;
}

std::vector<PhotoAssetInfo> FolderPhotoLibrary::assets(const std::vector<PhotoAssetID>& ids,
                                                       const std::stop_token& stop) const {
    LibraryListing listing = folder_.listFamilies(ids);
    if (!listing.unreadable.empty())
        throw FileError(EACCES, folder_.root() / listing.unreadable.front());
    std::vector<AssetFiles> found = groupIntoAssets(folder_, std::move(listing.files), stop);
    const PhotoAssetIDSet wanted(ids.begin(), ids.end());
    std::erase_if(found, [&](const AssetFiles& asset) { return !wanted.contains(asset.id()); });
    return describe(found, stop);
}

PhotoAssetIDSet FolderPhotoLibrary::existingAssetIDs(const std::vector<PhotoAssetID>& among) const {
    PhotoAssetIDSet existing;
    for (const PhotoAssetID& id : among) {
        try {
            if (!folder_.find(id.rawValue))
                continue;
        } catch (const FileError&) {
            // Out of reach is not gone.
        }
        existing.insert(id);
    }
    return existing;
}

bool FolderPhotoLibrary::containsFolder(const Path& folder) const {
    const auto library = tryFileStatus(folder_.root(), FollowLink::yes);
    if (!library)
        return folder.standardized().liesIn(folder_.root());
    Path place = folder;
    while (!resolvePath(place) && place != place.parent())
        place = place.parent();
    // Folders are told by identity, which a second mount of the library shares.
    for (place = resolvedOrSame(place);; place = place.parent()) {
        if (const auto status = tryFileStatus(place); status && status->id == library->id)
            return true;
        if (place == place.parent())
            return false;
    }
}

LibraryListing FolderPhotoLibrary::load(const std::stop_token& stop) const {
    RecentlyDeleted(folder_.root()).purge(currentDate());
    return folder_.list(stop);
}

std::vector<PhotoAssetInfo> FolderPhotoLibrary::describe(const std::vector<AssetFiles>& assets,
                                                         const std::stop_token& stop) const {
    std::vector<PhotoAssetInfo> described(assets.size());
    forEachInParallel(assets.size(), libraryReaders, stop,
                      [&](std::size_t index) { described[index] = describeAsset(folder_, assets[index]); });
    throwIfStopped(stop);
    std::ranges::sort(described, {},
                      [](const PhotoAssetInfo& asset) { return std::tie(asset.creationDate, asset.id); });
    return described;
}

} // namespace pebblenix
