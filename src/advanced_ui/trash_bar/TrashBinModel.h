#pragma once

#include "desktop/FileManager.h"
#include "maintenance/TrashBin.h"
#include "ui/support/TaskRunner.h"
#include "ui/support/TrashProgressModel.h"

#include <QTimer>

namespace pebblenix {

/// What this program moved to the Trash and how full the Trash is; it empties either. It learns of the
/// screens' runs from the disk alone, and does all its file work off the main thread. Main thread only.
class TrashBinModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes it.")
    Q_PROPERTY(bool isVisible READ isVisible NOTIFY changed)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed)
    Q_PROPERTY(bool isUnreadable READ isUnreadable NOTIFY changed)
    Q_PROPERTY(bool hasMoved READ hasMoved NOTIFY changed)
    Q_PROPERTY(bool hasMessage READ hasMessage NOTIFY changed)
    Q_PROPERTY(bool messageIsError READ messageIsError NOTIFY changed)
    Q_PROPERTY(QString statusTitle READ statusTitle NOTIFY changed)
    Q_PROPERTY(QString statusDetail READ statusDetail NOTIFY changed)
    Q_PROPERTY(QString emptyMovedText READ emptyMovedText NOTIFY changed)
    Q_PROPERTY(QString confirmMovedText READ confirmMovedText NOTIFY changed)
    Q_PROPERTY(QString emptyAllWarning READ emptyAllWarning NOTIFY changed)
    Q_PROPERTY(QString confirmAllText READ confirmAllText NOTIFY changed)
    Q_PROPERTY(pebblenix::TrashProgressModel* progress READ progress CONSTANT)

public:
    TrashBinModel(TrashBin bin, std::shared_ptr<FileManager> fileManager);

    bool isVisible() const;
    bool isBusy() const { return action_.isRunning(); }
    bool isRefreshing() const { return load_.isRunning(); }
    bool isUnreadable() const { return lastSignature_ && !snapshot_.wholeCount; }
    bool hasMoved() const { return !snapshot_.moved.empty(); }
    bool hasMessage() const { return !message_.text.empty(); }
    bool messageIsError() const { return message_.isError; }
    QString statusTitle() const;
    QString statusDetail() const;
    QString emptyMovedText() const;
    QString confirmMovedText() const;
    QString emptyAllWarning() const;
    QString confirmAllText() const;
    TrashProgressModel* progress() { return &progress_; }

    /// Refreshes now and every two seconds from now on.
    Q_INVOKABLE void startPolling();
    /// Without `force`, reads the Trash and the journals only when the signature differs.
    void refresh(bool force);

    /// These two read the Trash afresh, and do nothing while either runs.
    Q_INVOKABLE void emptyMoved();
    Q_INVOKABLE void emptyAll();
    Q_INVOKABLE void dismissMessage();
    /// Shows the Trash's folder in the file manager, where its permissions can be changed.
    Q_INVOKABLE void openPermissions();

Q_SIGNALS:
    void changed();

private:
    /// The outcome of the last action.
    struct Message {
        std::string text;
        bool isError = false;
    };

    void perform(std::function<Message(TaskContext&)> action);

    const TrashBin bin_;
    const std::shared_ptr<FileManager> fileManager_;
    TrashBinSnapshot snapshot_;
    /// Taken just before `snapshot_`; absent until the first has been loaded.
    std::optional<std::string> lastSignature_;
    Message message_;
    TrashProgressModel progress_;
    QTimer poll_;
    TaskRunner load_;
    TaskRunner action_;
};

} // namespace pebblenix
