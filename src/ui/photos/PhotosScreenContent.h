#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the parts of the photos screen show. An empty text is left out.
namespace pebblenix {

class PhotosViewModel;

/// The library's totals, the tabs, and what is said about the shown one.
struct PhotosOverview {
    Q_GADGET
    QML_VALUE_TYPE(photosOverview)
    Q_PROPERTY(QString libraryHeadline MEMBER libraryHeadline)
    Q_PROPERTY(QStringList pills MEMBER pills)
    Q_PROPERTY(int tab MEMBER tab)
    Q_PROPERTY(bool isGroupTab MEMBER isGroupTab)
    Q_PROPERTY(bool isSimilarTab MEMBER isSimilarTab)
    Q_PROPERTY(QString headline MEMBER headline)
    Q_PROPERTY(QString caution MEMBER caution)
    Q_PROPERTY(QString unavailableNote MEMBER unavailableNote)
    Q_PROPERTY(QString overflowNote MEMBER overflowNote)

public:
    QString libraryHeadline;
    QStringList pills;
    /// Among `pills`.
    int tab = 0;
    bool isGroupTab = false;
    bool isSimilarTab = false;
    QString headline;
    QString caution;
    QString unavailableNote;
    QString overflowNote;

    /// One pass over the assets of the tabs.
    static PhotosOverview of(const PhotosViewModel& photos);
    bool operator==(const PhotosOverview&) const = default;
};

/// The banners about backups, and the controls of the similar-photo analysis.
struct PhotosActivity {
    Q_GADGET
    QML_VALUE_TYPE(photosActivity)
    Q_PROPERTY(bool hasInterruptedBackup MEMBER hasInterruptedBackup)
    Q_PROPERTY(QString verifiedBackupText MEMBER verifiedBackupText)
    Q_PROPERTY(bool isBackingUpOrCleaning MEMBER isBackingUpOrCleaning)
    Q_PROPERTY(bool hasAnalyzed MEMBER hasAnalyzed)
    Q_PROPERTY(bool isAnalyzing MEMBER isAnalyzing)
    Q_PROPERTY(bool hasPendingSelectionOrPlan MEMBER hasPendingSelectionOrPlan)
    Q_PROPERTY(double progress MEMBER progress)
    Q_PROPERTY(QString progressText MEMBER progressText)
    Q_PROPERTY(bool deletesDirectly MEMBER deletesDirectly)
    Q_PROPERTY(bool isPreparingCleanup MEMBER isPreparingCleanup)

public:
    bool hasInterruptedBackup = false;
    QString verifiedBackupText;
    bool isBackingUpOrCleaning = false;
    bool hasAnalyzed = false;
    bool isAnalyzing = false;
    bool hasPendingSelectionOrPlan = false;
    /// From 0 to 1.
    double progress = 0;
    QString progressText;
    bool deletesDirectly = false;
    bool isPreparingCleanup = false;

    static PhotosActivity of(const PhotosViewModel& photos);
    bool operator==(const PhotosActivity&) const = default;
};

struct PhotosSelection {
    Q_GADGET
    QML_VALUE_TYPE(photosSelection)
    Q_PROPERTY(bool isEmpty MEMBER isEmpty)
    Q_PROPERTY(QString summaryText MEMBER summaryText)
    Q_PROPERTY(QString fullySelectedWarning MEMBER fullySelectedWarning)
    Q_PROPERTY(QString fullySelectedGroup MEMBER fullySelectedGroup)

public:
    bool isEmpty = true;
    QString summaryText;
    QString fullySelectedWarning;
    /// The key of the first listed group of which no photo would be left, and where it is listed.
    QString fullySelectedGroup;
    bool isThatGroupSimilar = false;

    /// One pass over the selection and the groups.
    static PhotosSelection of(const PhotosViewModel& photos);
    bool operator==(const PhotosSelection&) const = default;
};

} // namespace pebblenix
