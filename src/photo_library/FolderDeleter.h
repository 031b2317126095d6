#pragma once

#include "photo_library/AssetFiles.h"
#include "photos_core/cleanup/PhotoDeleting.h"

#include <functional>

namespace pebblenix {

/// Asks the user whether to delete this many assets. It is called on the deleting thread, which it blocks
/// until the answer is known.
using DeletionConfirmation = std::function<bool(std::int64_t assetCount)>;

/// Deletes by moving into the library's recently deleted folder.
class FolderDeleter final : public PhotoDeleting {
public:
    /// Without a confirmation nothing is ever deleted.
    FolderDeleter(LibraryFolder folder, DeletionConfirmation confirm)
        : folder_(std::move(folder)), confirm_(std::move(confirm)) {}

    DeletionOutcome deleteAssets(const std::vector<PhotoAssetInfo>& approved,
                                 const std::function<void()>& lastCheck) const override;

private:
    void deleteAsset(const PhotoAssetInfo& approved, const AssetFiles* present) const;

    LibraryFolder folder_;
    DeletionConfirmation confirm_;
};

} // namespace pebblenix
