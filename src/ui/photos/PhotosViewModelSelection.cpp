#include "ui/photos/PhotosViewModel.h"

#include <algorithm>

namespace pebblenix {

void PhotosViewModel::setTab(PhotoTab tab) {
    assign(tab_, tab, &PhotosViewModel::tabChanged);
}

void PhotosViewModel::openTab(AnalysisItemID analysisItem) {
    setTab(photoTab(analysisItem).value_or(tab_));
}

void PhotosViewModel::toggleSelection(const PhotoAssetID& id, const PhotoGroupRow& row) {
    const bool isMember =
        std::ranges::find(row.assetIDs, id) != row.assetIDs.end() && assetIndex().contains(id);
    if (isMember && (id != row.recommended || selection_.contains(id)))
        toggle(id);
}

void PhotosViewModel::toggleSelection(const PhotoAssetID& id, PhotoTab tab) {
    const std::vector<PhotoAssetInfo>& listed = flatAssets(tab);
    if (std::ranges::find(listed, id, &PhotoAssetInfo::id) != listed.end())
        toggle(id);
}

void PhotosViewModel::selectAllExceptRecommended(std::span<const PhotoGroupRow> rows) {
    if (hasPhotoWorkInProgress())
        return;
    const std::size_t countBefore = selection_.size();
    for (const PhotoGroupRow& row : rows) {
        // Without its keeper, nothing of the group would be left.
        if (!assetIndex().contains(row.recommended))
            continue;
        for (const PhotoAssetID& id : row.assetIDs) {
            if (id != row.recommended && assetIndex().contains(id))
                selection_.insert(id);
        }
    }
    if (selection_.size() != countBefore)
        selectionDidChange();
}

void PhotosViewModel::selectAll(PhotoTab tab) {
    if (hasPhotoWorkInProgress() || flatAssets(tab).empty())
        return;
    selection_.reserve(selection_.size() + flatAssets(tab).size());
    for (const PhotoAssetInfo& asset : flatAssets(tab))
        selection_.insert(asset.id);
    selectionDidChange();
}

void PhotosViewModel::clearSelection() {
    if (hasPhotoWorkInProgress() || selection_.empty())
        return;
    selection_.clear();
    selectionDidChange();
}

void PhotosViewModel::toggle(const PhotoAssetID& id) {
    if (hasPhotoWorkInProgress())
        return;
    if (selection_.erase(id) == 0)
        selection_.insert(id);
    selectionDidChange();
}

void PhotosViewModel::selectionDidChange() {
    dropPlansOfSelection();
    Q_EMIT selectionChanged();
}

void PhotosViewModel::dropPlansOfSelection() {
    setCleanupPlan(nullptr);
    if (backupScope_.kind == BackupScope::Kind::selection && !hasStartedBackupJob())
        dropBackupPlan();
}

} // namespace pebblenix
