#pragma once

#include "maintenance/RunningApps.h"
#include "maintenance/apps/AppRemovalEligibility.h"
#include "maintenance/apps/AppRemovalExecutor.h"
#include "maintenance/leftovers/OrphanApp.h"
#include "maintenance/smart_clean/FolderDuplicateScanner.h"
#include "maintenance/smart_clean/ScanFolderStore.h"
#include "ui/files/FileScreenServices.h"

namespace pebblenix {

/// The engine as the maintenance screens and analyses use it. A task takes its own copy, and may call it on
/// any thread.
struct MaintenanceServices : FileScreenServices {
    /// May be null.
    std::shared_ptr<HashCache> hashCache;
    std::shared_ptr<const RunningAppsProviding> running = std::make_shared<WorkspaceRunningApps>();

    /// These read the disk anew, and throw `Cancelled` after a stop, so that no partial list is ever shown.
    std::vector<CleanupCandidate> cacheCandidates(const std::stop_token& stop) const;
    std::vector<InstalledApp> listInstalledApps(const std::stop_token& stop) const;
    std::vector<AppLeftover> scanAppLeftovers(const InstalledApp& app,
                                              const std::vector<InstalledApp>& installed,
                                              const std::stop_token& stop) const;
    std::vector<OrphanApp> scanOrphans(const std::stop_token& stop) const;

    /// As things stand at this moment.
    AppRemovalEligibility eligibility(const InstalledApp& app) const;

    TrashExecutor makeCachesExecutor() const;
    TrashExecutor makeOrphanExecutor() const;
    TrashExecutor makeSmartCleanExecutor(const std::vector<Path>& heldRoots) const;
    AppRemovalExecutor makeAppRemovalExecutor() const;

    ScanFolderStore makeScanFolderStore() const;
    /// Searches with the hash cache.
    FolderDuplicateScanner makeFolderDuplicateScanner() const;
};

} // namespace pebblenix
