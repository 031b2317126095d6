#include "ui/photos/PhotoCleanupFlow.h"

#include "platform/Format.h"
#include "ui/photos/PhotosViewModel.h"
#include "ui/support/QtText.h"

#include <QPointer>

#include <algorithm>

namespace pebblenix {

PhotoCleanupFlow::PhotoCleanupFlow(std::shared_ptr<PhotosViewModel> photos) : photos_(std::move(photos)) {
    connect(photos_.get(), &PhotosViewModel::cleanupPlanChanged, this, &PhotoCleanupFlow::followPlan);
    connect(photos_.get(), &PhotosViewModel::activityChanged, this, &PhotoCleanupFlow::activityChanged);
    connect(photos_.get(), &PhotosViewModel::cleanupOutcomeChanged, this, &PhotoCleanupFlow::outcomeChanged);
}

QString PhotoCleanupFlow::headline() const {
    const CleanupPlan* plan = photos_->cleanupPlan();
    if (!plan)
        return {};
    const std::size_t count = plan->targets.size();
    const std::string size = formatBytes(plan->estimatedReclaimBytes);
    if (isWithoutBackup())
        return composeText("선택한 {}개를 백업 없이 삭제합니다 (약 {} 추정, 확보 보장 아님).", count, size);
    return composeText("검증된 {}개를 삭제합니다 (약 {} 추정, 확보 보장 아님).", count, size);
}

QString PhotoCleanupFlow::exclusionText() const {
    const CleanupPlan* plan = photos_->cleanupPlan();
    if (!plan || plan->excluded.empty())
        return {};
    return composeText("백업 미검증 {}개는 제외됩니다.", plan->excluded.size());
}

bool PhotoCleanupFlow::isWithoutBackup() const {
    const CleanupPlan* plan = photos_->cleanupPlan();
    return plan && plan->basis == CleanupBasis::withoutBackup;
}

bool PhotoCleanupFlow::canConfirm() const {
    const CleanupPlan* plan = photos_->cleanupPlan();
    return isConfirming() && plan && !plan->targets.empty() && acknowledged_ &&
           (!hasFavorites_ || favoritesAcknowledged_) && (!isWithoutBackup() || noBackupAcknowledged_);
}

bool PhotoCleanupFlow::isDeleting() const {
    return photos_->phase() == PhotosViewModel::Phase::cleaning;
}

QString PhotoCleanupFlow::outcomeText() const {
    return photos_->cleanupOutcome() ? displayText(photos_->cleanupOutcome()->message) : QString();
}

bool PhotoCleanupFlow::succeeded() const {
    return photos_->cleanupOutcome() && photos_->cleanupOutcome()->succeeded;
}

void PhotoCleanupFlow::request() {
    if (photos_->hasPhotoWorkInProgress())
        return;
    moveTo(Step::preparing);
    photos_->requestCleanup([self = QPointer(this)] {
        if (self && self->step_ == Step::preparing)
            self->moveTo(self->photos_->cleanupPlan() ? Step::confirming : Step::closed);
    });
}

void PhotoCleanupFlow::confirm() {
    if (!canConfirm())
        return;
    const bool acknowledgedSyncWarning = acknowledged_;
    moveTo(Step::closed);
    photos_->executeCleanup(acknowledgedSyncWarning);
}

void PhotoCleanupFlow::cancel() {
    moveTo(Step::closed);
}

void PhotoCleanupFlow::dismissOutcome() {
    photos_->dismissCleanupOutcome();
}

void PhotoCleanupFlow::moveTo(Step step) {
    step_ = step;
    acknowledged_ = noBackupAcknowledged_ = favoritesAcknowledged_ = false;
    Q_EMIT changed();
}

void PhotoCleanupFlow::followPlan() {
    const CleanupPlan* plan = photos_->cleanupPlan();
    hasFavorites_ = plan && std::ranges::any_of(plan->risk, [](const auto& entry) {
                        return entry.second == RiskLevel::reviewRequired;
                    });
    Q_EMIT changed();
}

} // namespace pebblenix
