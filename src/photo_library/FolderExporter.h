#pragma once

#include "photo_library/LibraryFolder.h"
#include "photos_core/backup/ResourceExporting.h"

namespace pebblenix {

class FolderExporter final : public ResourceExporting {
public:
    explicit FolderExporter(LibraryFolder folder) : folder_(std::move(folder)) {}

    void exportResource(const PhotoAssetID& asset, const PhotoResourceInfo& resource, const Sink& sink,
                        const std::stop_token& stop) const override;

private:
    LibraryFolder folder_;
};

} // namespace pebblenix
