#include "photos_core/backup/BackupAuditor.h"
#include "photos_core/cleanup/CleanupExecutor.h"
#include "ui/photos/PhotosViewModel.h"
#include "ui/support/ShareLarge.h"

#include <algorithm>

namespace pebblenix {
namespace {

struct Preparation {
    LoadedLibrary library;
    /// The given backup, audited where the plan relies on it.
    std::shared_ptr<const StartedBackup> backup;
    std::shared_ptr<const CleanupPlan> plan;
};

Preparation prepare(LoadedLibrary library, const PhotoAssetIDSet& selection,
                    std::shared_ptr<const StartedBackup> backup, bool withoutBackup) {
    const std::vector<PhotoAssetInfo> selected = library.catalog->assetsIn(selection);
    std::optional<BackupJob> audited;
    if (backup && !withoutBackup) {
        audited = BackupAuditor::audit(backup->job, backup->job.destinationPath);
        if (*audited != backup->job)
            backup = shareLarge<StartedBackup>(*audited);
    }
    return {.library = std::move(library),
            .backup = std::move(backup),
            .plan = shareLarge<CleanupPlan>(withoutBackup ? CleanupPlan::withoutBackup(selected)
                                                          : CleanupPlan::verifiedBackup(selected, audited))};
}

/// When the library cannot tell, the photos stay in view until the next load.
PhotoAssetIDSet goneAmong(const std::vector<PhotoAssetID>& targets, const PhotoLibraryProviding& library) {
    try {
        const PhotoAssetIDSet existing = library.existingAssetIDs(targets);
        PhotoAssetIDSet gone(targets.begin(), targets.end());
        std::erase_if(gone, [&](const PhotoAssetID& id) { return existing.contains(id); });
        return gone;
    } catch (const std::exception&) {
        return {};
    }
}

CleanupError asRefusal(const std::exception& error) {
    const auto* refusal = dynamic_cast<const CleanupError*>(&error);
    return refusal ? *refusal : CleanupError(CleanupError::Kind::notApproved);
}

} // namespace

struct PhotosViewModel::Deletion {
    CleanupReport report;
    LoadedLibrary library;
};

std::int64_t PhotosViewModel::verifiedSelectionCount() const {
    if (!startedBackup_)
        return 0;
    return std::ranges::count_if(
        selection_, [&](const PhotoAssetID& id) { return startedBackup_->verifiedAssetIDs.contains(id); });
}

void PhotosViewModel::requestCleanup(Done done) {
    if (hasPhotoWorkInProgress())
        return done();

    assign(isPreparingCleanup_, true, &PhotosViewModel::activityChanged);
    setCleanupOutcome(std::nullopt);
    prepareCleanupPlan([this, done = std::move(done)](SharedCleanupPlan plan) {
        if (plan)
            setCleanupPlan(std::move(plan));
        assign(isPreparingCleanup_, false, &PhotosViewModel::activityChanged);
        done();
    });
}

void PhotosViewModel::executeCleanup(bool acknowledgedSyncWarning) {
    if (hasPhotoWorkInProgress() || !cleanupPlan_)
        return;

    setPhase(Phase::cleaning);
    prepareCleanupPlan([this, approved = cleanupPlan_, acknowledgedSyncWarning](SharedCleanupPlan fresh) {
        if (fresh)
            deleteIfUnchanged(approved, std::move(fresh), acknowledgedSyncWarning);
        else
            setCleanupOutcome(
                CleanupOutcome{.message = "사진 보관함을 다시 읽지 못해 아무것도 삭제하지 않았습니다."});
    });
}

void PhotosViewModel::setCleanupPlan(SharedCleanupPlan plan) {
    assign(cleanupPlan_, std::move(plan), &PhotosViewModel::cleanupPlanChanged);
}

void PhotosViewModel::setCleanupOutcome(std::optional<CleanupOutcome> outcome) {
    assign(cleanupOutcome_, std::move(outcome), &PhotosViewModel::cleanupOutcomeChanged);
}

void PhotosViewModel::prepareCleanupPlan(const std::function<void(SharedCleanupPlan)>& prepared) {
    const bool withoutBackup = cleanupWithoutBackup_;
    libraryTask_.start(
        [source = services_.library, known = library_, selection = selection_, backup = startedBackup_,
         withoutBackup](TaskContext& task) mutable {
            LoadedLibrary library = known.reread(*source, known.withKeepers(selection), task.stopToken());
            known.narrow(selection, *library.catalog);
            return prepare(std::move(library), selection, backup, withoutBackup);
        },
        [this, prepared, withoutBackup](Preparation preparation) {
            applyLibrary(std::move(preparation.library));
            assign(startedBackup_, std::move(preparation.backup), &PhotosViewModel::backupChanged);
            // The setting can be switched at any time, and a plan must be of the basis that it has now.
            if (withoutBackup == cleanupWithoutBackup_)
                prepared(std::move(preparation.plan));
            else
                prepareCleanupPlan(prepared);
        },
        [this, prepared](const std::exception&) {
            fail("사진 보관함을 다시 읽을 수 없습니다.");
            prepared(nullptr);
        });
}

void PhotosViewModel::deleteIfUnchanged(SharedCleanupPlan approved, SharedCleanupPlan fresh,
                                        bool acknowledgedSyncWarning) {
    libraryTask_.start(
        [services = services_, library = library_, approved = std::move(approved), fresh,
         acknowledgedSyncWarning](TaskContext&) -> std::optional<Deletion> {
            if (!approved->deletesTheSameAs(*fresh))
                return std::nullopt;
            const CleanupExecutor executor{.deleter = services.deleter, .journal = services.journal};
            CleanupReport report = executor.execute(
                *approved, {.approvedAt = currentDate(), .acknowledgedSyncWarning = acknowledgedSyncWarning});
            LoadedLibrary remaining = library.without(goneAmong(approved->targets, *services.library),
                                                      report.count(CleanupResult::deleted));
            return Deletion{.report = std::move(report), .library = std::move(remaining)};
        },
        [this, fresh](std::optional<Deletion> deletion) {
            if (deletion)
                return finishDeletion(std::move(*deletion));
            setCleanupPlan(fresh);
            refuseCleanup(
                "그사이 사진 보관함이 바뀌어 아무것도 삭제하지 않았습니다. 선택을 확인한 뒤 다시 시도해 주세요.");
        },
        [this](const std::exception& error) {
            const CleanupError refusal = asRefusal(error);
            if (refusal.kind == CleanupError::Kind::journalUnavailable)
                setNotice(refusal.what());
            refuseCleanup(refusal.what());
        });
}

void PhotosViewModel::finishDeletion(Deletion deletion) {
    if (deletion.library.catalog != library_.catalog) {
        applyLibrary(std::move(deletion.library));
        saveIndex();
    }
    releaseHeldAccess();

    cleanupReport_ = std::move(deletion.report);
    const CleanupOutcome outcome = cleanupOutcomeMessage(cleanupReport_);
    // Also when the library could not tell which photos are gone, an executed plan is not pending.
    if (outcome.succeeded)
        setCleanupPlan(nullptr);
    setPhase(Phase::cleaned);
    setCleanupOutcome(outcome);
}

void PhotosViewModel::refuseCleanup(std::string message) {
    setPhase(Phase::backupDone);
    setCleanupOutcome(CleanupOutcome{.message = std::move(message)});
}

} // namespace pebblenix
