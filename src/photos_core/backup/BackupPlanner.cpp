#include "photos_core/backup/BackupPlanner.h"

#include "photos_core/backup/BackupNames.h"
#include "platform/ByteSum.h"

namespace pebblenix {

BackupPlan BackupPlanner::plan(const std::vector<PhotoAssetInfo>& assets, const Path& destination,
                               Date createdAt) const {
    BackupJob job{.id = Uuid::random(), .createdAt = createdAt, .destinationPath = destination};
    BackupNames names;
    for (const PhotoAssetInfo* asset : withoutRepeatedIDs(assets)) {
        std::vector<std::string> paths = names.assign(*asset);
        for (std::size_t index = 0; index < paths.size(); ++index) {
            job.items.push_back({.assetID = asset->id,
                                 .resourceID = asset->resources[index].id,
                                 .kind = asset->resources[index].kind,
                                 .relativePath = std::move(paths[index]),
                                 .assetModifiedAt = asset->modificationDate});
        }
    }
    return planResume(std::move(job), assets, destination);
}

BackupPlan BackupPlanner::planResume(BackupJob job, const std::vector<PhotoAssetInfo>& assets,
                                     const Path& destination) const {
    BackupPlan result{.job = std::move(job), .destinationFreeBytes = freeSpace->freeBytes(destination)};
    const auto byID = pointersByID(assets);
    for (const BackupItem& item : result.job.items) {
        if (item.state != VerifyState::pending)
            continue;
        const auto asset = byID.find(item.assetID);
        const auto* resource = asset == byID.end() ? nullptr : item.resourceAmong(asset->second->resources);
        if (resource && resource->estimatedBytes)
            result.estimatedBytes = addBytes(result.estimatedBytes, *resource->estimatedBytes);
        else
            ++result.unknownSizeResources;
    }
    result.hasEnoughSpace =
        result.destinationFreeBytes && result.estimatedBytes <= *result.destinationFreeBytes;
    return result;
}

} // namespace pebblenix
