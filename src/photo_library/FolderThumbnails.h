#pragma once

#include "photo_library/LibraryFolder.h"
#include "photos_core/ThumbnailProviding.h"

namespace pebblenix {

/// Decodes anew for every call and keeps nothing.
class FolderThumbnails final : public ThumbnailProviding {
public:
    explicit FolderThumbnails(LibraryFolder folder) : folder_(std::move(folder)) {}

    std::optional<ThumbnailImage> thumbnail(const PhotoAssetID& id, int maxPixel,
                                            const std::stop_token& stop) const override;

private:
    LibraryFolder folder_;
};

} // namespace pebblenix
