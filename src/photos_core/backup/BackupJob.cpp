#include "photos_core/backup/BackupJob.h"

#include "platform/ByteSum.h"

#include <algorithm>

namespace pebblenix {

const PhotoResourceInfo* BackupItem::resourceAmong(const std::vector<PhotoResourceInfo>& resources) const {
    const auto found = std::ranges::find_if(resources, [&](const auto& resource) { return isOf(resource); });
    return found == resources.end() ? nullptr : &*found;
}

void BackupItem::reset() {
    state = VerifyState::pending;
    writtenBytes.reset();
    digest.reset();
    error.reset();
    errorCategory.reset();
}

void BackupItem::fail(BackupFailureCategory category, std::string message) {
    reset();
    state = VerifyState::failed;
    error = std::move(message);
    errorCategory = category;
}

void BackupItem::fail(const ResourceError& problem) {
    const bool isMissing = problem.kind == ResourceError::Kind::missing;
    fail(isMissing ? BackupFailureCategory::resourceMissing : BackupFailureCategory::assetChanged,
         problem.what());
}

PhotoAssetIDSet BackupJob::verifiedAssetIDs() const {
    PhotoAssetIDSet verified;
    for (const BackupItem& item : items) {
        if (item.isVerified())
            verified.insert(item.assetID);
    }
    for (const BackupItem& item : items) {
        if (!item.isVerified())
            verified.erase(item.assetID);
    }
    return verified;
}

std::int64_t BackupJob::count(VerifyState state) const {
    return std::ranges::count(items, state, &BackupItem::state);
}

std::int64_t BackupJob::verifiedBytes() const {
    return sumBytes(
        items, [](const BackupItem& item) { return item.isVerified() ? item.writtenBytes.value_or(0) : 0; });
}

BackupStatus BackupJob::settledStatus() const {
    return std::ranges::all_of(items, &BackupItem::isVerified) ? BackupStatus::completed
                                                               : BackupStatus::partial;
}

BackupJob::ItemsByAsset BackupJob::itemsByAsset() const {
    ItemsByAsset byAsset(items.size());
    for (const BackupItem& item : items)
        byAsset[item.assetID].push_back(&item);
    return byAsset;
}

bool describesAsset(const std::vector<const BackupItem*>& items, const PhotoAssetInfo& asset) {
    const auto isCurrent = [&](const BackupItem* item) {
        return item->assetModifiedAt == asset.modificationDate && item->resourceAmong(asset.resources);
    };
    const auto hasItem = [&](const PhotoResourceInfo& resource) {
        return std::ranges::any_of(items, [&](const BackupItem* item) { return item->isOf(resource); });
    };
    return std::ranges::all_of(items, isCurrent) && std::ranges::all_of(asset.resources, hasItem);
}

} // namespace pebblenix
