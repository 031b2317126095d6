#pragma once

#include "maintenance/apps/InstalledApp.h"
#include "platform/Places.h"

#include <set>
#include <stop_token>

namespace pebblenix {

/// The bundles in the application folders and in their plain sub-folders. Every call reads the disk
/// anew, and none fails: what cannot be read is left out.
struct AppCatalog {
    explicit AppCatalog(const Places& places)
        : applicationRoots{places.applications, places.home / "Applications"} {}

    /// Of the bundles that state one. Measures nothing.
    std::set<std::string> installedBundleIDs() const;
    /// Largest first. After a stop the list is incomplete, and must not be kept as if it were whole.
    std::vector<InstalledApp> installedApps(const std::stop_token& stop = {}) const;

    /// An earlier root's copy stands for an identifier that is installed twice.
    std::vector<Path> applicationRoots;
};

} // namespace pebblenix
