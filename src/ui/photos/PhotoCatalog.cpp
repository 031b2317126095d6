#include "ui/photos/PhotoCatalog.h"

#include "photos_core/DuplicateGrouper.h"

namespace pebblenix {

PhotoCatalog::PhotoCatalog(std::vector<PhotoAssetInfo> libraryAssets)
    : assets(std::move(libraryAssets)), assetIndex(pointersByID(assets)) {
    const LibraryAnalyzer analyzer;
    summary = analyzer.summarize(assets);
    for (const DuplicatePhotoGroup& group : DuplicateGrouper::groups(assets))
        duplicateRows.push_back(PhotoGroupRow::duplicate(group, assetIndex));
    for (const PhotoTab tab : allPhotoTabs)
        flatAssets[tab] =
            isGroupTab(tab) ? std::vector<PhotoAssetInfo>() : analyzer.assets(*category(tab), assets);
}

const PhotoAssetInfo* PhotoCatalog::find(const PhotoAssetID& id) const {
    const auto entry = assetIndex.find(id);
    return entry == assetIndex.end() ? nullptr : entry->second;
}

std::vector<PhotoAssetInfo> PhotoCatalog::assetsIn(const PhotoAssetIDSet& ids) const {
    std::vector<PhotoAssetInfo> found;
    for (const PhotoAssetInfo& asset : assets) {
        if (ids.contains(asset.id))
            found.push_back(asset);
    }
    return found;
}

} // namespace pebblenix
