#pragma once

#include "maintenance/leftovers/OrphanApp.h"
#include "platform/Places.h"

#include <functional>
#include <set>
#include <stop_token>

namespace pebblenix {

/// Finds the data in the Library folder that is named after no application the system knows.
struct OrphanLeftoverScanner {
    /// Reads what is installed and running now, so make one for each scan, off the main thread.
    static OrphanLeftoverScanner current(const Places& places);

    /// Sorted by tier, then largest first. Never fails; after a stop the list is incomplete.
    std::vector<OrphanApp> scan(const std::stop_token& stop = {}) const;

    Path libraryRoot;
    /// Whatever holds this folder is protected.
    Path logDirectory;
    std::set<std::string> installedBundleIDs;
    /// Whether the system still knows an application of this identifier. Called on the scan's thread.
    std::function<bool(const std::string&)> isRegistered;
};

/// Whether data of this identifier belongs to one of the installed applications, so that no scan lists it.
bool isOwnedByInstalledApp(std::string_view bundleID, const std::set<std::string>& installedBundleIDs);

} // namespace pebblenix
