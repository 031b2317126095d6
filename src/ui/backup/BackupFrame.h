#pragma once

#include "platform/Uuid.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace pebblenix {

class PhotosViewModel;

/// The state of the backup screen as a whole, and its banners. An empty text is left out.
struct BackupFrame {
    Q_GADGET
    QML_VALUE_TYPE(backupFrame)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool isReady MEMBER isReady)
    Q_PROPERTY(bool isBusy MEMBER isBusy)
    Q_PROPERTY(bool isLimited MEMBER isLimited)
    Q_PROPERTY(QString permissionMessage MEMBER permissionMessage)
    Q_PROPERTY(QString failureMessage MEMBER failureMessage)
    Q_PROPERTY(QString notice MEMBER notice)
    Q_PROPERTY(QString recoveredCleanup MEMBER recoveredCleanup)
    Q_PROPERTY(QString recoveredCleanupReason MEMBER recoveredCleanupReason)

public:
    bool isLoading = false;
    bool isReady = false;
    bool isBusy = false;
    bool isLimited = false;
    QString permissionMessage;
    QString failureMessage;
    QString notice;
    QString recoveredCleanup;
    QString recoveredCleanupReason;

    static BackupFrame of(const PhotosViewModel& photos);
    bool operator==(const BackupFrame&) const = default;
};

struct InterruptedBackupRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)

public:
    QString key;
    QString title;
    Uuid jobID;

    static std::vector<InterruptedBackupRow> listOf(const PhotosViewModel& photos);
    bool operator==(const InterruptedBackupRow&) const = default;
};

} // namespace pebblenix
