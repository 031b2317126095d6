#include "advanced_ui/MaintenanceServices.h"

#include "maintenance/CacheCatalog.h"
#include "maintenance/apps/AppCatalog.h"
#include "maintenance/leftovers/AppLeftoverScanner.h"
#include "maintenance/leftovers/OrphanLeftoverScanner.h"
#include "platform/Cancelled.h"

namespace pebblenix {
namespace {

template <class List>
List whole(List list, const std::stop_token& stop) {
    throwIfStopped(stop);
    return list;
}

TrashExecutor executorWith(PathPolicy policy, CleanupSource source, const MaintenanceServices& services) {
    TrashExecutor executor = services.makeExecutor(std::move(policy), source);
    executor.runningBundleIDs = [running = services.running] { return running->runningBundleIDs(); };
    return executor;
}

} // namespace

std::vector<CleanupCandidate> MaintenanceServices::cacheCandidates(const std::stop_token& stop) const {
    const CacheCatalog catalog{.places = places,
                               .installedBundleIDs = AppCatalog(places).installedBundleIDs()};
    return whole(catalog.candidates(stop), stop);
}

std::vector<InstalledApp> MaintenanceServices::listInstalledApps(const std::stop_token& stop) const {
    return whole(AppCatalog(places).installedApps(stop), stop);
}

std::vector<AppLeftover> MaintenanceServices::scanAppLeftovers(const InstalledApp& app,
                                                               const std::vector<InstalledApp>& installed,
                                                               const std::stop_token& stop) const {
    return whole(AppLeftoverScanner(places).scan(app, installed, stop), stop);
}

std::vector<OrphanApp> MaintenanceServices::scanOrphans(const std::stop_token& stop) const {
    return whole(OrphanLeftoverScanner::current(places).scan(stop), stop);
}

AppRemovalEligibility MaintenanceServices::eligibility(const InstalledApp& app) const {
    return AppRemovalEligibility::evaluate(app, AppCatalog(places).applicationRoots,
                                           std::string(ownBundleIdentifier), running->runningBundleIDs());
}

TrashExecutor MaintenanceServices::makeCachesExecutor() const {
    return executorWith(CacheCatalog::removalPolicy(places), CleanupSource::caches, *this);
}

TrashExecutor MaintenanceServices::makeOrphanExecutor() const {
    return executorWith(
        {.allowedRoots = {places.home / "Library"}, .deniedRoots = PathPolicy::defaultDeniedRoots()},
        CleanupSource::appLeftovers, *this);
}

TrashExecutor MaintenanceServices::makeSmartCleanExecutor(const std::vector<Path>& heldRoots) const {
    PathPolicy policy = CacheCatalog::removalPolicy(places);
    policy.allowedRoots.insert(policy.allowedRoots.end(), heldRoots.begin(), heldRoots.end());
    return executorWith(std::move(policy), CleanupSource::smartClean, *this);
}

AppRemovalExecutor MaintenanceServices::makeAppRemovalExecutor() const {
    const TrashExecutor leftovers = makeOrphanExecutor();
    return {.trasher = leftovers.trasher,
            .leftoverPolicy = leftovers.policy,
            .applicationRoots = AppCatalog(places).applicationRoots,
            .selfBundleID = std::string(ownBundleIdentifier),
            .logDirectory = leftovers.logDirectory,
            .runningBundleIDs = leftovers.runningBundleIDs,
            .deleter = deleter};
}

ScanFolderStore MaintenanceServices::makeScanFolderStore() const {
    return {UserDefaults(places.defaultsFile()), places};
}

FolderDuplicateScanner MaintenanceServices::makeFolderDuplicateScanner() const {
    return {.finder = {.trash = Trash(places), .cache = hashCache},
            .protectedFolders = places.libraryFolders()};
}

} // namespace pebblenix
