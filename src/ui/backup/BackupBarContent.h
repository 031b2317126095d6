#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pebblenix {

class PhotosViewModel;

/// The bottom bar of the backup screen. While a backup runs, its progress stands in place of the detail.
struct BackupBarContent {
    Q_GADGET
    QML_VALUE_TYPE(backupBarContent)
    Q_PROPERTY(QString headline MEMBER headline)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(bool detailNeedsAttention MEMBER detailNeedsAttention)
    Q_PROPERTY(bool offersStart MEMBER offersStart)
    Q_PROPERTY(bool offersNewBackup MEMBER offersNewBackup)
    Q_PROPERTY(bool offersStop MEMBER offersStop)
    Q_PROPERTY(bool isActionEnabled MEMBER isActionEnabled)

public:
    QString headline;
    QString detail;
    bool detailNeedsAttention = false;
    bool offersStart = false;
    bool offersNewBackup = false;
    bool offersStop = false;
    bool isActionEnabled = false;

    static BackupBarContent of(const PhotosViewModel& photos);
    bool operator==(const BackupBarContent&) const = default;
};

struct BackupProgressLine {
    Q_GADGET
    QML_VALUE_TYPE(backupProgressLine)
    Q_PROPERTY(bool isShown MEMBER isShown)
    Q_PROPERTY(double fraction MEMBER fraction)
    Q_PROPERTY(QString text MEMBER text)

public:
    bool isShown = false;
    double fraction = 0;
    QString text;

    static BackupProgressLine of(const PhotosViewModel& photos);
    bool operator==(const BackupProgressLine&) const = default;
};

} // namespace pebblenix
