#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace pebblenix {

class PhotosViewModel;

/// A screen's way from the selected photos through the approval sheet to the outcome of their deletion.
class PhotoCleanupFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a screen model.")
    Q_PROPERTY(bool isConfirming READ isConfirming NOTIFY changed)
    Q_PROPERTY(QString headline READ headline NOTIFY changed)
    Q_PROPERTY(QString exclusionText READ exclusionText NOTIFY changed)
    Q_PROPERTY(bool isWithoutBackup READ isWithoutBackup NOTIFY changed)
    Q_PROPERTY(bool hasFavorites READ hasFavorites NOTIFY changed)
    Q_PROPERTY(bool acknowledged MEMBER acknowledged_ NOTIFY changed)
    Q_PROPERTY(bool noBackupAcknowledged MEMBER noBackupAcknowledged_ NOTIFY changed)
    Q_PROPERTY(bool favoritesAcknowledged MEMBER favoritesAcknowledged_ NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)
    Q_PROPERTY(bool isDeleting READ isDeleting NOTIFY activityChanged)
    Q_PROPERTY(QString outcomeText READ outcomeText NOTIFY outcomeChanged)
    Q_PROPERTY(bool succeeded READ succeeded NOTIFY outcomeChanged)

public:
    explicit PhotoCleanupFlow(std::shared_ptr<PhotosViewModel> photos);

    bool isConfirming() const { return step_ == Step::confirming; }
    /// Empty without a plan.
    QString headline() const;
    /// Empty when the plan leaves no photo out.
    QString exclusionText() const;
    bool isWithoutBackup() const;
    bool hasFavorites() const { return hasFavorites_; }
    bool canConfirm() const;

    bool isDeleting() const;
    /// Empty when there is no outcome to tell.
    QString outcomeText() const;
    bool succeeded() const;

    /// Prepares a plan and then asks for its approval, with nothing acknowledged yet.
    Q_INVOKABLE void request();
    Q_INVOKABLE void confirm();
    /// Closes the sheet, or keeps it from opening. The plan stays.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void dismissOutcome();

Q_SIGNALS:
    void changed();
    void activityChanged();
    void outcomeChanged();

private:
    enum class Step { closed, preparing, confirming };

    void moveTo(Step step);
    void followPlan();

    std::shared_ptr<PhotosViewModel> photos_;
    Step step_ = Step::closed;
    bool hasFavorites_ = false;
    bool acknowledged_ = false;
    bool noBackupAcknowledged_ = false;
    bool favoritesAcknowledged_ = false;
};

} // namespace pebblenix
