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

PathPolicy policyBelow(std::vector<Path> roots) {
    return {.allowedRoots = std::move(roots), .deniedRoots = PathPolicy::defaultDeniedRoots()};
}

TrashExecutor executorBelow(std::vector<Path> roots, CleanupSource source,
                            const MaintenanceServices& services) {
    TrashExecutor executor = services.makeExecutor(policyBelow(std::move(roots)), source);
    executor.runningBundleIDs = [running = services.running] { return running->runningBundleIDs(); };
    return executor;
}

} // namespace

std::vector<CleanupCandidate> MaintenanceServices::cacheCandidates(const std::stop_token& stop) const {
    const CacheCatalog catalog{.home = places.home,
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
    return executorBelow({places.home}, CleanupSource::caches, *this);
}

TrashExecutor MaintenanceServices::makeOrphanExecutor() const {
    return executorBelow({places.home / "Library"}, CleanupSource::appLeftovers, *this);
}

TrashExecutor MaintenanceServices::makeSmartCleanExecutor(const std::vector<Path>& heldRoots) const {
    std::vector<Path> roots{places.home};
    roots.insert(roots.end(), heldRoots.begin(), heldRoots.end());
    return executorBelow(std::move(roots), CleanupSource::smartClean, *this);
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
