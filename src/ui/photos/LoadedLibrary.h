#pragma once

#include "photos_core/PhotosServices.h"
#include "ui/photos/SimilarPhotos.h"

#include <array>

namespace pebblenix {

/// The library as the photo screens know it. Copies are cheap and share their parts, and an operation that
/// changes nothing in a part keeps its pointer. Those that make a library are for a worker thread.
struct LoadedLibrary {
    /// Never null.
    std::shared_ptr<const PhotoCatalog> catalog = std::make_shared<PhotoCatalog>();
    /// Null until an analysis has ended or was restored.
    std::shared_ptr<const SimilarPhotos> similar;
    /// Never newer than the catalog.
    std::optional<ChangeToken> indexToken;
    /// Whether the assets were read with limited access; nothing before the first load.
    std::optional<bool> indexLimited;

    bool isLoaded() const { return indexLimited.has_value(); }

    /// Follows the library's changes since this state or, before the first load, since the stored index;
    /// fetches everything where that cannot be done. Throws what the library throws.
    LoadedLibrary reloaded(const PhotosServices& services, bool limited, const std::stop_token& stop) const;
    /// With the assets of `ids` as they are now. Throws what the library throws.
    LoadedLibrary reread(const PhotoLibraryProviding& library, const PhotoAssetIDSet& ids,
                         const std::stop_token& stop) const;
    /// Of the photos that are `gone`, `deletedCount` are known to have been deleted.
    LoadedLibrary without(const PhotoAssetIDSet& gone, std::int64_t deletedCount) const;

    /// `selection` and the keepers of the groups that it has members of.
    PhotoAssetIDSet withKeepers(PhotoAssetIDSet selection) const;
    /// Takes out of `selection` what `later` lacks, and the members of each group whose keeper was to stay
    /// and has left: they may be the last copies now.
    void narrow(PhotoAssetIDSet& selection, const PhotoCatalog& later) const;

    PhotoIndexSnapshot snapshot() const;

private:
    std::array<std::span<const PhotoGroupRow>, 2> groupRows() const;
    LoadedLibrary withRemaining(std::vector<PhotoAssetInfo> assets, std::int64_t deletedCount) const;
    LoadedLibrary withAssets(std::vector<PhotoAssetInfo> assets) const;
};

} // namespace pebblenix
