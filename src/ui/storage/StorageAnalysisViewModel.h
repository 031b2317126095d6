#pragma once

#include "ui/storage/StorageMeasurer.h"
#include "ui/storage/StorageScopeProvider.h"
#include "ui/storage/StorageState.h"
#include "ui/support/TaskRunner.h"

#include <QtQml/qqmlregistration.h>

namespace pebblenix {

/// The one storage measurement that the storage screen, the large files and the dashboard show.
/// Main thread only.
class StorageAnalysisViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The root model makes it.")
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY stateChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)

public:
    using State = StorageState;

    StorageAnalysisViewModel(std::shared_ptr<StorageScopeProvider> scopeProvider, StorageMeasurer measurer);

    const State& state() const { return shown_.state; }
    bool isScanning() const { return state().kind == State::Kind::scanning; }
    /// The volume that holds the result's first root.
    const std::optional<VolumeInfo>& scannedVolume() const { return shown_.volume; }
    /// When the result was measured or last brought up to date.
    const std::optional<Date>& updatedAt() const { return shown_.updatedAt; }
    /// How many files a running measurement has seen.
    QString progressText() const;
    /// Why the result is out of date or was not saved; empty when neither is so.
    const QString& notice() const { return notice_; }
    /// Whether the saved result is still being loaded or brought up to date.
    bool isRestoring() const { return isRestoring_; }

    /// Does nothing while a measurement runs. It takes the place of a restore.
    Q_INVOKABLE void start();
    /// Goes back to the result that was there before the measurement.
    Q_INVOKABLE void cancel();
    /// While idle, shows the saved result of the current scope and brings it up to date behind it.
    void restoreSavedIndex();

Q_SIGNALS:
    /// Of the state, its volume or its date, but not of the files seen.
    void stateChanged();
    void progressChanged();
    void noticeChanged();
    void restoringChanged();
    /// Follows the change of state that every measurement begins with.
    void measurementStarted();

private:
    struct Shown {
        State state;
        std::optional<VolumeInfo> volume;
        std::optional<Date> updatedAt;
    };

    void measure(const StorageScope& scope);
    void restore();
    void finish(const StorageOutcome& outcome, const StorageScope& scope);
    void show(const StorageMeasurement& measurement, const StorageScope& scope);
    void show(Shown shown);
    void setFilesSeen(std::int64_t count);
    void setNotice(const QString& notice);
    void setRestoring(bool isRestoring);

    std::shared_ptr<StorageScopeProvider> scopeProvider_;
    StorageMeasurer measurer_;
    Shown shown_;
    /// What a cancelled measurement goes back to.
    struct Previous {
        Shown shown;
        QString notice;
        bool wasRestoring = false;
    } previous_;
    QString notice_;
    bool isRestoring_ = false;
    /// Lives as long as the measurement waits for its scope.
    std::shared_ptr<const bool> scopeRequest_;
    TaskRunner task_;
};

} // namespace pebblenix
