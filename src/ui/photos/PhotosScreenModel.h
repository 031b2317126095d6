#pragma once

#include "ui/backup/BackupFrame.h"
#include "ui/photos/PhotoCleanupFlow.h"
#include "ui/photos/PhotoLines.h"
#include "ui/photos/PhotosScreenContent.h"
#include "ui/photos/ThumbnailLoader.h"

namespace pebblenix {

/// Presents the photos model on the photos screen.
class PhotosScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The window's root makes it.")
    Q_PROPERTY(pebblenix::BackupFrame frame READ frame NOTIFY frameChanged)
    Q_PROPERTY(pebblenix::PhotosOverview overview READ overview NOTIFY overviewChanged)
    Q_PROPERTY(pebblenix::PhotosActivity activity READ activity NOTIFY activityChanged)
    Q_PROPERTY(pebblenix::PhotosSelection selection READ selection NOTIFY selectionChanged)
    Q_PROPERTY(pebblenix::ListModel* lines READ lines CONSTANT)
    Q_PROPERTY(pebblenix::ThumbnailLoader* thumbnails READ thumbnails CONSTANT)
    Q_PROPERTY(pebblenix::PhotoCleanupFlow* cleanup READ cleanup CONSTANT)

public:
    explicit PhotosScreenModel(std::shared_ptr<PhotosViewModel> photos);

    /// Both photo screens tell the state of the library alike.
    BackupFrame frame() const { return frame_; }
    PhotosOverview overview() const { return overview_; }
    PhotosActivity activity() const { return activity_; }
    PhotosSelection selection() const { return selection_; }
    ListModel* lines() { return &lines_; }
    ThumbnailLoader* thumbnails() { return &thumbnails_; }
    PhotoCleanupFlow* cleanup() { return &cleanup_; }

    Q_INVOKABLE void appear();
    Q_INVOKABLE void reload();
    Q_INVOKABLE void setColumns(int columns) { lines_.setColumns(columns); }
    Q_INVOKABLE void showTab(int pill);
    /// Switches to the tab of the selection's `fullySelectedGroup`, and returns that group's first line.
    Q_INVOKABLE int showFullySelectedGroup();

    Q_INVOKABLE void analyzeSimilarity();
    Q_INVOKABLE void stopSimilarityAnalysis();

    Q_INVOKABLE void toggleSelection(const pebblenix::PhotoCell& cell);
    /// All that the tab lists, but no group's keeper.
    Q_INVOKABLE void selectListed();
    Q_INVOKABLE void selectAllExceptRecommended(const QString& groupKey);
    Q_INVOKABLE void clearSelection();

    /// With the selection as the backup's scope, unless a backup is under way.
    Q_INVOKABLE void openBackup();

Q_SIGNALS:
    void frameChanged();
    void overviewChanged();
    void activityChanged();
    void selectionChanged();
    void openBackupRequested();

private:
    /// Makes `field` anew whenever the photos model emits one of `causes`.
    template <class Content>
    void follow(Content& field, void (PhotosScreenModel::*changed)(),
                std::initializer_list<void (PhotosViewModel::*)()> causes);
    /// Null when the shown tab does not list it.
    const PhotoGroupRow* listedGroup(const QString& key) const;

    std::shared_ptr<PhotosViewModel> photos_;
    BackupFrame frame_;
    PhotosOverview overview_;
    PhotosActivity activity_;
    PhotosSelection selection_;
    PhotoLines lines_;
    ThumbnailLoader thumbnails_;
    PhotoCleanupFlow cleanup_;
};

} // namespace pebblenix
