#pragma once

#include "ui/photos/PhotoGroupRow.h"
#include "ui/photos/PhotoTab.h"

namespace pebblenix {

/// The library's assets with all that the screens derive from them. It is built off the main thread and
/// never changed, so every thread may read it.
struct PhotoCatalog {
    explicit PhotoCatalog(std::vector<PhotoAssetInfo> libraryAssets = {});
    PhotoCatalog(const PhotoCatalog&) = delete;
    PhotoCatalog& operator=(const PhotoCatalog&) = delete;

    /// Null when the library has no such asset.
    const PhotoAssetInfo* find(const PhotoAssetID& id) const;
    /// In library order.
    std::vector<PhotoAssetInfo> assetsIn(const PhotoAssetIDSet& ids) const;

    std::vector<PhotoAssetInfo> assets;
    /// Where an id occurs twice, the first asset wins.
    PhotoAssetLookup assetIndex;
    LibrarySummary summary;
    std::vector<PhotoGroupRow> duplicateRows;
    /// Has an entry for every tab; those of the group tabs are empty.
    std::map<PhotoTab, std::vector<PhotoAssetInfo>> flatAssets;
};

} // namespace pebblenix
