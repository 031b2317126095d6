#include "photo_library/FolderDeleter.h"

#include "photo_library/RecentlyDeleted.h"

#include <stdexcept>

namespace pebblenix {
namespace {

constexpr auto declinedReason = "삭제를 취소했습니다.";
constexpr auto missingReason = "사진을 보관함에서 찾을 수 없습니다.";
constexpr auto changedReason = "확인한 뒤에 사진이 변경되었습니다.";

/// Holds `file` through its folder, reached from the library's top without a link, while it is unchanged.
bool holdUnchanged(const LibraryFolder& folder, const LibraryFile& file, std::vector<HeldItem>& held) {
    try {
        HeldItem item = HeldItem::below(folder.root(), folder.pathOf(file));
        const FileStatus status = item.status();
        if (!status.isRegular() || FileVersion::of(status) != file.version)
            return false;
        held.push_back(std::move(item));
        return true;
    } catch (const FileError&) {
        return false;
    }
}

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

    // The assets before this one took time, so each file is looked at once more, through the folder
    // from which it will be moved.
    std::vector<HeldItem> held;
    for (const LibraryFile& file : present->files) {
        const auto fresh = folder_.find(file.path);
        if (!fresh || fresh->version != file.version || !holdUnchanged(folder_, file, held))
            throw std::runtime_error(changedReason);
    }
    // Its own file goes first: cut short, an asset that still counts as kept has lost nothing.
    RecentlyDeleted(folder_.root()).putAll(held);
}

} // namespace pebblenix
