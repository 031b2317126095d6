#pragma once

#include "photo_library/AssetFiles.h"
#include "photo_library/LibraryState.h"
#include "photos_core/PhotoLibraryProviding.h"

namespace pebblenix {

/// The pictures folder as a photo library. Each load also purges what was deleted long enough ago.
class FolderPhotoLibrary final : public PhotoLibraryProviding {
public:
    FolderPhotoLibrary(LibraryFolder folder, LibraryStateStore states)
        : folder_(std::move(folder)), states_(std::move(states)) {}

    PhotoAuthorization authorizationStatus() const override;
    /// There is nobody to ask.
    PhotoAuthorization requestAuthorization() const override { return authorizationStatus(); }

    /// In order of capture.
    PhotoLibraryContents fetchAllAssets(const std::stop_token& stop) const override;
    /// A changed file touches every asset of its stem. `deleted` may also name files that were only part of
    /// an asset.
    std::optional<PhotoLibraryChanges> changes(const ChangeToken& since,
                                               const std::stop_token& stop) const override;
    /// Throws rather than leave out an asset whose folder is unreadable.
    std::vector<PhotoAssetInfo> assets(const std::vector<PhotoAssetID>& ids,
                                       const std::stop_token& stop) const override;
    PhotoAssetIDSet existingAssetIDs(const std::vector<PhotoAssetID>& among) const override;
    bool containsFolder(const Path& folder) const override;

private:
    LibraryListing load(const std::stop_token& stop) const;
    std::vector<PhotoAssetInfo> describe(const std::vector<AssetFiles>& assets,
                                         const std::stop_token& stop) const;

    LibraryFolder folder_;
    LibraryStateStore states_;
};

} // namespace pebblenix
