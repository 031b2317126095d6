#include "ui/photos/PhotosScreenModel.h"

#include "ui/photos/PhotosViewModel.h"
#include "ui/support/QtText.h"

namespace pebblenix {

PhotosScreenModel::PhotosScreenModel(std::shared_ptr<PhotosViewModel> photos)
    : photos_(std::move(photos)), lines_(*photos_), thumbnails_(photos_->thumbnailProvider()),
      cleanup_(photos_) {
    using Photos = PhotosViewModel;
    follow(frame_, &PhotosScreenModel::frameChanged,
           {&Photos::activityChanged, &Photos::authorizationChanged});
    follow(overview_, &PhotosScreenModel::overviewChanged, {&Photos::libraryChanged, &Photos::tabChanged});
    follow(selection_, &PhotosScreenModel::selectionChanged,
           {&Photos::libraryChanged, &Photos::selectionChanged});
    follow(activity_, &PhotosScreenModel::activityChanged,
           {&Photos::activityChanged, &Photos::libraryChanged, &Photos::recoveryChanged,
            &Photos::backupChanged, &Photos::similarityProgressChanged, &Photos::selectionChanged,
            &Photos::cleanupPlanChanged, &Photos::cleanupWithoutBackupChanged});
}

void PhotosScreenModel::appear() {
    photos_->loadIfNeeded();
}

void PhotosScreenModel::reload() {
    photos_->reloadLibrary();
}

void PhotosScreenModel::showTab(int pill) {
    photos_->setTab(allPhotoTabs.at(pill));
}

int PhotosScreenModel::showFullySelectedGroup() {
    photos_->setTab(selection_.isThatGroupSimilar ? PhotoTab::similar : PhotoTab::duplicates);
    return lines_.firstLineOf(selection_.fullySelectedGroup);
}

void PhotosScreenModel::analyzeSimilarity() {
    photos_->analyzeSimilarity();
}

void PhotosScreenModel::stopSimilarityAnalysis() {
    photos_->stopSimilarityAnalysis();
}

void PhotosScreenModel::toggleSelection(const PhotoCell& cell) {
    if (const PhotoGroupRow* group = listedGroup(rowKey(cell.groupID)))
        photos_->toggleSelection(cell.id, *group);
    else
        photos_->toggleSelection(cell.id, photos_->tab());
}

void PhotosScreenModel::selectListed() {
    const PhotoTab tab = photos_->tab();
    if (isGroupTab(tab))
        photos_->selectAllExceptRecommended(visibleRows(photos_->rows(tab)).shown);
    else
        photos_->selectAll(tab);
}

void PhotosScreenModel::selectAllExceptRecommended(const QString& groupKey) {
    if (const PhotoGroupRow* group = listedGroup(groupKey))
        photos_->selectAllExceptRecommended({group, 1});
}

void PhotosScreenModel::clearSelection() {
    photos_->clearSelection();
}

void PhotosScreenModel::openBackup() {
    if (photos_->canSetUpBackup())
        photos_->setBackupScope(BackupScope::selection());
    Q_EMIT openBackupRequested();
}

template <class Content>
void PhotosScreenModel::follow(Content& field, void (PhotosScreenModel::*changed)(),
                               std::initializer_list<void (PhotosViewModel::*)()> causes) {
    const auto refresh = [this, &field, changed] {
        const Content content = Content::of(*photos_);
        if (std::exchange(field, content) != content)
            Q_EMIT(this->*changed)();
    };
    for (const auto cause : causes)
        connect(photos_.get(), cause, this, refresh);
    refresh();
}

const PhotoGroupRow* PhotosScreenModel::listedGroup(const QString& key) const {
    for (const PhotoGroupRow& row : visibleRows(photos_->rows(photos_->tab())).shown) {
        if (rowKey(row.id) == key)
            return &row;
    }
    return nullptr;
}

} // namespace pebblenix
