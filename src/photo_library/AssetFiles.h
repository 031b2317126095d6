#pragma once

#include "photo_library/LibraryFolder.h"
#include "photos_core/PhotoAssetInfo.h"

namespace pebblenix {

/// How many files are read at once.
inline constexpr std::size_t libraryReaders = 4;

/// The files that make up one asset; the first is its own and gives it its id.
struct AssetFiles {
    std::vector<LibraryFile> files;

    PhotoAssetID id() const { return {files.front().path}; }
    std::vector<PhotoResourceInfo> resources() const;
    /// The last change of any file's content or status, which no program can set back.
    Date modificationDate() const;
};

/// Joins the files of each stem. A RAW twin and a clip of a few seconds go with the image, a sidecar with
/// the file that it names or else the first; a sidecar without either is dropped. Opens only videos that
/// share their stem with an image. Throws `Cancelled`.
std::vector<AssetFiles> groupIntoAssets(const LibraryFolder& folder, std::vector<LibraryFile> files,
                                        const std::stop_token& stop);

} // namespace pebblenix
