#include "core/BackgroundActivity.h"
#include "photos_core/backup/BackupEngine.h"
#include "platform/ByteSum.h"
#include "ui/photos/PhotosViewModel.h"
#include "ui/support/ShareLarge.h"

namespace pebblenix {
namespace {

constexpr double secondsBetweenProgressReports = 0.25;

BackupPlan planBackup(const PhotosServices& services, const BackupScopeResolver::Resolution& scope,
                      const Path& folder) {
    std::vector<PhotoAssetInfo> assets;
    for (const PhotoAssetInfo* asset : scope.assets)
        assets.push_back(*asset);
    return BackupPlanner{services.freeSpace}.plan(assets, folder, currentDate());
}

/// A resumed run measures its progress against the whole job.
ProgressTracker trackerFor(const BackupPlan& plan) {
    const std::int64_t total = addBytes(plan.estimatedBytes, plan.job.verifiedBytes());
    return {.estimatedTotalBytes = total > 0 ? std::optional(total) : std::nullopt};
}

ResourcesByAsset resourcesOf(const BackupJob& job, const PhotoCatalog& catalog) {
    ResourcesByAsset resources;
    for (const BackupItem& item : job.items) {
        if (const PhotoAssetInfo* asset = catalog.find(item.assetID))
            resources.try_emplace(asset->id, asset->resources);
    }
    return resources;
}

} // namespace

BackupScopeSummary PhotosViewModel::backupScopeSummary(const BackupScope& scope) const {
    return BackupScopeSummary::of(BackupScopeResolver::resolve(scope, assets(), selection_));
}

std::int64_t PhotosViewModel::verifiedBackupCount() const {
    return startedBackup_ ? std::ssize(startedBackup_->verifiedAssetIDs) : 0;
}

void PhotosViewModel::setBackupScope(const BackupScope& scope) {
    if (!canSetUpBackup())
        return;
    assign(backupScope_, scope, &PhotosViewModel::backupChanged);
    refreshBackupPlan();
}

void PhotosViewModel::chooseBackupDestination(const Path& folder,
                                              const std::shared_ptr<FileAccessProvider>& access) {
    if (!canSetUpBackup() || !setBackupDestination(folder, access))
        return;
    assign(destination_, folder, &PhotosViewModel::backupChanged);
    refreshBackupPlan();
}

void PhotosViewModel::refreshBackupPlan() {
    if (!canSetUpBackup() || !destination_)
        return;
    setCleanupPlan(nullptr);
    makeBackupPlan();
}

void PhotosViewModel::startBackup() {
    if (canSetUpBackup())
        runBackup([] {});
}

void PhotosViewModel::startNewBackup() {
    if (hasPhotoWorkInProgress())
        return;
    setCleanupPlan(nullptr);
    dropBackupPlan();
    assign(startedBackup_, nullptr, &PhotosViewModel::backupChanged);
}

bool PhotosViewModel::setBackupDestination(const Path& folder,
                                           const std::shared_ptr<FileAccessProvider>& access) {
    // Copies in the library would become photos, which could be deleted together with their originals.
    if (services_.library->containsFolder(folder)) {
        setNotice("사진 보관함 안의 폴더에는 백업할 수 없습니다. 다른 폴더를 선택해 주세요.");
        return false;
    }
    releaseHeldAccess();
    if (!access->startAccessing(folder)) {
        setNotice("폴더에 접근할 수 없습니다. 다른 폴더를 선택해 주세요.");
        return false;
    }
    heldAccess_ = {.url = folder, .access = access};
    setNotice(std::nullopt);
    return true;
}

void PhotosViewModel::releaseHeldAccess() {
    if (const auto held = std::exchange(heldAccess_, std::nullopt))
        held->access->stopAccessing(held->url);
}

void PhotosViewModel::dropBackupPlan() {
    planTask_.discard();
    assign(plan_, nullptr, &PhotosViewModel::backupChanged);
}

void PhotosViewModel::makeBackupPlan() {
    dropBackupPlan();
    if (!destination_)
        return;

    const bool needsSelection = backupScope_.kind == BackupScope::Kind::selection;
    planTask_.start(
        [services = services_, catalog = library_.catalog, scope = backupScope_, folder = *destination_,
         selection = needsSelection ? selection_ : PhotoAssetIDSet()](TaskContext&) {
            return shareLarge<BackupPlan>(planBackup(
                services, BackupScopeResolver::resolve(scope, catalog->assets, selection), folder));
        },
        [this](std::shared_ptr<const BackupPlan> plan) {
            assign(plan_, std::move(plan), &PhotosViewModel::backupChanged);
        },
        [this](const std::exception&) {
            setNotice("백업 계획을 만들 수 없습니다. 백업 대상을 다시 선택해 주세요.");
        });
}

void PhotosViewModel::runBackup(const Done& done) {
    if (!plan_ || !plan_->hasEnoughSpace) {
        fail("백업 공간이 부족하거나 확인할 수 없습니다.");
        return done();
    }
    if (plan_->job.items.empty()) {
        setNotice("백업할 사진이 없습니다.");
        return done();
    }

    ProgressTracker tracker = trackerFor(*plan_);
    const auto publish = [this](const BackupProgress& progress) {
        assign(backupProgress_, progress, &PhotosViewModel::backupProgressChanged);
    };
    publish(tracker.update(plan_->job, currentDate()));
    setPhase(Phase::backingUp);

    auto run = [engine = BackupEngine{.exporter = services_.exporter, .journal = services_.journal},
                plan = plan_, catalog = library_.catalog, tracker, publish](TaskContext& task) mutable {
        const auto report = [&](const BackupJob& job) {
            task.post([publish, progress = tracker.update(job, currentDate())] { publish(progress); });
        };
        std::optional<Throttle> throttle;
        const auto reportWhenDue = [&](const BackupJob& job) {
            if (!throttle)
                throttle.emplace(secondsBetweenProgressReports);
            else if (!throttle->isDue())
                return;
            report(job);
        };
        BackupJob finished = BackgroundActivity::shared().run("사진 백업", [&] {
            return engine.run(plan->job, resourcesOf(plan->job, *catalog), plan->job.destinationPath,
                              task.stopToken(), reportWhenDue);
        });
        report(finished);
        return shareLarge<StartedBackup>(std::move(finished));
    };
    backupTask_.start(std::move(run), [this, done](std::shared_ptr<const StartedBackup> finished) {
        assign(startedBackup_, std::move(finished), &PhotosViewModel::backupChanged);
        setPhase(Phase::backupDone);
        if (startedBackup_->job.status == BackupStatus::completed)
            Q_EMIT backupCompleted();
        done();
    });
}

} // namespace pebblenix
