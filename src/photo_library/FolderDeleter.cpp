#include "photo_library/FolderDeleter.h"

#include "photo_library/RecentlyDeleted.h"

#include <stdexcept>

namespace pebblenix {
namespace {

constexpr auto declinedReason = "삭제를 취소했습니다.";
constexpr auto missingReason = "사진을 보관함에서 찾을 수 없습니다.";
constexpr auto changedReason = "확인한 뒤에 사진이 변경되었습니다.";

std::vector<PhotoAssetID> idsOf(const std::vector<PhotoAssetInfo>& assets) {
    std::vector<PhotoAssetID> ids;
    for (const PhotoAssetInfo& asset : assets)
        ids.push_back(asset.id);
    return ids;
}

} // namespace

DeletionOutcome FolderDeleter::deleteAssets(const std::vector<PhotoAssetInfo>& approved,
                                            const std::function<void()>& lastCheck) const {
    if (approved.empty())
        return {};
    if (!confirm_ || !confirm_(std::ssize(approved)))
        return {.failureReason = declinedReason};

    // Checked and read only now: the question may have stood for hours.
    lastCheck();
    const auto found = groupIntoAssets(folder_, folder_.listFamilies(idsOf(approved)).files, {});
    PhotoAssetMap<const AssetFiles*> present;
    for (const AssetFiles& asset : found)
        present.emplace(asset.id(), &asset);

    DeletionOutcome outcome;
    for (const PhotoAssetInfo& asset : approved) {
        try {
            deleteAsset(asset, present[asset.id]);
            outcome.deleted.insert(asset.id);
        } catch (const std::runtime_error& error) {
            outcome.failureReason = outcome.failureReason.value_or(error.what());
        }
    }
    return outcome;
}

void FolderDeleter::deleteAsset(const PhotoAssetInfo& approved, const AssetFiles* present) const {
    if (!present)
        throw std::runtime_error(missingReason);
    if (present->resources() != approved.resources ||
        present->modificationDate() != approved.modificationDate)
        throw std::runtime_error(changedReason);

    // The assets before this one took time, so each file is looked at once more.
    std::vector<Path> paths;
    for (const LibraryFile& file : present->files) {
        const auto fresh = folder_.find(file.path);
        if (!fresh || fresh->version != file.version)
            throw std::runtime_error(changedReason);
        paths.push_back(folder_.pathOf(file));
    }
    // Its own file goes first: cut short, an asset that still counts as kept has lost nothing.
    RecentlyDeleted(folder_.root()).putAll(paths);
}

} // namespace pebblenix
