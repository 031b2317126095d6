#include "photos_core/backup/JobRecovery.h"
#include "photos_core/cleanup/CleanupReconciler.h"
#include "ui/photos/PhotosViewModel.h"
#include "ui/support/ShareLarge.h"

namespace pebblenix {
namespace {

PhotoAuthorization obtainAuthorization(const PhotoLibraryProviding& library) {
    const PhotoAuthorization status = library.authorizationStatus();
    return status == PhotoAuthorization::notDetermined ? library.requestAuthorization() : status;
}

PhotosViewModel::BackupJobs unfinishedBackups(const JournalStore& journal) {
    PhotosViewModel::BackupJobs jobs;
    for (BackupJob& job : JobRecovery::unfinishedJobs(journal))
        jobs.push_back(shareLarge<BackupJob>(std::move(job)));
    return jobs;
}

/// After a failure the intents stay pending, for the next load to try again.
std::vector<CleanupReport> recoverInterruptedCleanups(const PhotosServices& services) {
    const std::vector<PhotoAssetID> targets = CleanupReconciler::pendingIntents(services.journal);
    if (targets.empty())
        return {};
    try {
        return CleanupReconciler::reconcile(services.journal, services.library->existingAssetIDs(targets),
                                            currentDate());
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

struct PhotosViewModel::Load {
    /// Nothing without the permission to read it.
    std::optional<LoadedLibrary> library;
    BackupJobs interruptedBackups;
    std::vector<CleanupReport> recoveredCleanups;
};

const LibrarySummary* PhotosViewModel::summary() const {
    return library_.isLoaded() ? &library_.catalog->summary : nullptr;
}

std::span<const PhotoGroupRow> PhotosViewModel::rows(PhotoTab tab) const {
    if (tab == PhotoTab::duplicates)
        return library_.catalog->duplicateRows;
    if (tab == PhotoTab::similar && library_.similar)
        return library_.similar->rows;
    return {};
}

void PhotosViewModel::reloadLibrary(Done done) {
    if (hasPhotoWorkInProgress())
        return done();

    setPhase(Phase::loading);
    const auto load = [this, services = services_, known = library_](TaskContext& task) {
        const PhotoAuthorization permission = obtainAuthorization(*services.library);
        task.post([this, permission] {
            assign(authorization_, permission, &PhotosViewModel::authorizationChanged);
        });
        const bool limited = permission == PhotoAuthorization::limited;
        if (!limited && permission != PhotoAuthorization::authorized)
            return Load{};

        Load result{.library = known.reloaded(services, limited, task.stopToken()),
                    .interruptedBackups = unfinishedBackups(services.journal)};
        // A library that shows only a part of itself, or nothing, cannot tell which photos are gone.
        if (!limited && !result.library->catalog->assets.empty())
            result.recoveredCleanups = recoverInterruptedCleanups(services);
        return result;
    };
    libraryTask_.start(
        load,
        [this, done](Load result) {
            finishLoad(std::move(result));
            done();
        },
        [this, done](const std::exception&) {
            fail("사진 보관함을 읽을 수 없습니다.");
            done();
        });
}

void PhotosViewModel::loadIfNeeded() {
    if (!isLibraryShown())
        reloadLibrary();
}

void PhotosViewModel::dismissRecoveredCleanups() {
    assign(recoveredCleanups_, {}, &PhotosViewModel::recoveryChanged);
}

void PhotosViewModel::finishLoad(Load load) {
    if (!load.library)
        return setPhase(Phase::needsPermission);

    applyLibrary(std::move(*load.library));
    saveIndex();

    std::erase_if(load.interruptedBackups,
                  [&](const auto& job) { return dismissedJobIDs_.contains(job->id); });
    assign(interruptedBackups_, std::move(load.interruptedBackups), &PhotosViewModel::recoveryChanged);
    if (!load.recoveredCleanups.empty()) {
        std::ranges::move(load.recoveredCleanups, std::back_inserter(recoveredCleanups_));
        Q_EMIT recoveryChanged();
    }
    setPhase(Phase::ready);
}

void PhotosViewModel::applyLibrary(LoadedLibrary library) {
    const bool hasOtherAssets = library.catalog != library_.catalog || !library_.isLoaded();
    const bool hasOtherGroups = library.similar != library_.similar;
    // The earlier state lives on until the views have let go of it.
    const LoadedLibrary earlier = std::exchange(library_, std::move(library));

    const std::size_t selectedBefore = selection_.size();
    if (hasOtherAssets)
        earlier.narrow(selection_, *library_.catalog);
    if (hasOtherAssets || hasOtherGroups)
        Q_EMIT libraryChanged();
    if (selection_.size() != selectedBefore)
        selectionDidChange();
    // A plan of the earlier assets would miss the new ones and still end as completed.
    if (hasOtherAssets && !hasStartedBackupJob())
        makeBackupPlan();
}

void PhotosViewModel::saveIndex() {
    // One write at a time, so that an older state never replaces a newer one.
    isIndexOutdated_ = saveTask_.isRunning();
    if (isIndexOutdated_ || !services_.photoIndex)
        return;

    const auto saveAgainIfOutdated = [this] {
        if (isIndexOutdated_)
            saveIndex();
    };
    saveTask_.start(
        [store = *services_.photoIndex, library = library_](TaskContext&) { store.save(library.snapshot()); },
        saveAgainIfOutdated, [=](const std::exception&) { saveAgainIfOutdated(); });
}

} // namespace pebblenix
