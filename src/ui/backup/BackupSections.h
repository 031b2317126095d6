#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the cards of the backup screen show of the photos model. An empty text is a line that is left out.
namespace pebblenix {

class PhotosViewModel;

struct BackupScopeSection {
    Q_GADGET
    QML_VALUE_TYPE(backupScopeSection)
    Q_PROPERTY(bool isEditable MEMBER isEditable)
    Q_PROPERTY(bool choseAll MEMBER choseAll)
    Q_PROPERTY(bool choseSelection MEMBER choseSelection)
    Q_PROPERTY(bool chosePeriod MEMBER chosePeriod)
    Q_PROPERTY(bool hasSelection MEMBER hasSelection)
    Q_PROPERTY(QString allDetail MEMBER allDetail)
    Q_PROPERTY(QString selectionDetail MEMBER selectionDetail)
    Q_PROPERTY(QString periodDetail MEMBER periodDetail)
    Q_PROPERTY(QString skippedNote MEMBER skippedNote)

public:
    bool isEditable = false;
    bool choseAll = false;
    bool choseSelection = false;
    bool chosePeriod = false;
    bool hasSelection = false;
    QString allDetail;
    QString selectionDetail;
    QString periodDetail;
    QString skippedNote;

    static BackupScopeSection of(const PhotosViewModel& photos);
    bool operator==(const BackupScopeSection&) const = default;
};

struct BackupDestinationSection {
    Q_GADGET
    QML_VALUE_TYPE(backupDestinationSection)
    Q_PROPERTY(bool isEditable MEMBER isEditable)
    Q_PROPERTY(bool isChosen MEMBER isChosen)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString path MEMBER path)
    Q_PROPERTY(QString planLine MEMBER planLine)

public:
    bool isEditable = false;
    bool isChosen = false;
    QString name;
    QString path;
    QString planLine;

    static BackupDestinationSection of(const PhotosViewModel& photos);
    bool operator==(const BackupDestinationSection&) const = default;
};

struct BackupVerificationSection {
    Q_GADGET
    QML_VALUE_TYPE(backupVerificationSection)
    Q_PROPERTY(bool isShown MEMBER isShown)
    Q_PROPERTY(bool isComplete MEMBER isComplete)
    Q_PROPERTY(QString journalWarning MEMBER journalWarning)
    Q_PROPERTY(QString result MEMBER result)

public:
    bool isShown = false;
    bool isComplete = false;
    QString journalWarning;
    QString result;

    static BackupVerificationSection of(const PhotosViewModel& photos);
    bool operator==(const BackupVerificationSection&) const = default;
};

struct BackupCleanupSection {
    Q_GADGET
    QML_VALUE_TYPE(backupCleanupSection)
    Q_PROPERTY(bool withoutBackup MEMBER withoutBackup)
    Q_PROPERTY(bool isEditable MEMBER isEditable)
    Q_PROPERTY(bool hasSelection MEMBER hasSelection)
    Q_PROPERTY(bool canPlan MEMBER canPlan)
    Q_PROPERTY(bool isPreparing MEMBER isPreparing)
    Q_PROPERTY(QString selectionText MEMBER selectionText)
    Q_PROPERTY(QString result MEMBER result)

public:
    bool withoutBackup = false;
    bool isEditable = false;
    bool hasSelection = false;
    bool canPlan = false;
    bool isPreparing = false;
    QString selectionText;
    QString result;

    static BackupCleanupSection of(const PhotosViewModel& photos);
    bool operator==(const BackupCleanupSection&) const = default;
};

} // namespace pebblenix
