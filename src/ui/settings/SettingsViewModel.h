#pragma once

#include "desktop/SavePanel.h"
#include "photos_core/PhotosServices.h"
#include "photos_core/journal/DataControls.h"
#include "platform/Trash.h"
#include "scanner/HashCache.h"
#include "scanner/StorageIndexStore.h"
#include "ui/support/TaskRunner.h"

#include <QtQml/qqmlregistration.h>

namespace pebblenix {

class PhotosViewModel;

struct SettingsServices {
    PhotosServices photos;
    StorageIndexStore storageIndex;
    std::shared_ptr<HashCache> hashCache;
    Trash trash;
    std::shared_ptr<SavePanel> savePanel;
    /// May be empty.
    std::string appVersion;
};

/// The setting of the photo cleanup, the data that the program keeps, and the diagnostics. Main thread only;
/// all file work happens off it.
class SettingsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root model makes it.")
    Q_PROPERTY(QString productTag READ productTag CONSTANT)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool hasPhotoWorkInProgress READ hasPhotoWorkInProgress NOTIFY changed)
    Q_PROPERTY(
        bool cleanupWithoutBackup READ cleanupWithoutBackup WRITE setCleanupWithoutBackup NOTIFY changed)
    Q_PROPERTY(QString journalTitle READ journalTitle NOTIFY changed)
    Q_PROPERTY(QString cacheTitle READ cacheTitle NOTIFY changed)
    Q_PROPERTY(bool canMoveJournal READ canMoveJournal NOTIFY changed)
    Q_PROPERTY(bool canClearSimilarityCache READ canClearSimilarityCache NOTIFY changed)
    Q_PROPERTY(bool canClearStoredAnalysis READ canClearStoredAnalysis NOTIFY changed)

public:
    SettingsViewModel(SettingsServices services, std::shared_ptr<PhotosViewModel> photos);

    QString productTag() const;
    /// The outcome of the last operation.
    const QString& message() const { return message_; }
    bool hasPhotoWorkInProgress() const;
    bool cleanupWithoutBackup() const;
    void setCleanupWithoutBackup(bool isAllowed);

    QString journalTitle() const;
    QString cacheTitle() const;
    bool canMoveJournal() const { return summary_.journalFiles > 0 && canClearStoredAnalysis(); }
    bool canClearSimilarityCache() const { return summary_.cacheBytes > 0 && !isClearing_; }
    bool canClearStoredAnalysis() const { return !hasPhotoWorkInProgress() && !isClearing_; }

    /// Forgets the message and reads the summary anew.
    Q_INVOKABLE void appear();
    /// Each of these three does nothing unless it can be done now, and reads the summary again afterwards.
    Q_INVOKABLE void moveJournalToTrash();
    Q_INVOKABLE void clearSimilarityCache();
    Q_INVOKABLE void clearStoredAnalysis();
    /// Asks where to; a cancelled panel changes nothing.
    Q_INVOKABLE void exportDiagnostics();

Q_SIGNALS:
    void changed();

private:
    DataControls controls() const;
    void refreshSummary();
    void clear(std::function<void()> work, const QString& successMessage);
    void writeDiagnostics(const Path& file);
    void setMessage(const QString& message);

    SettingsServices services_;
    std::shared_ptr<PhotosViewModel> photos_;
    DataSummary summary_;
    QString message_;
    bool isClearing_ = false;
    TaskRunner dataTask_;
    TaskRunner exportTask_;
};

} // namespace pebblenix
