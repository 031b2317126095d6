#pragma once

#include "maintenance/apps/InstalledApp.h"
#include "maintenance/leftovers/AppLeftover.h"
#include "platform/Places.h"

#include <stop_token>

namespace pebblenix {

/// Finds, by names alone, what an installed application keeps in the Library folder.
struct AppLeftoverScanner {
    explicit AppLeftoverScanner(const Places& places)
        : libraryRoot(places.home / "Library"), logDirectory(places.fileCleanupJournal()) {}

    /// Sorted by tier, then largest first. What may belong to another of `installed` is reported as
    /// protected. Never fails; after a stop the list is incomplete.
    std::vector<AppLeftover> scan(const InstalledApp& app, const std::vector<InstalledApp>& installed,
                                  const std::stop_token& stop = {}) const;

    Path libraryRoot;
    /// Whatever holds this folder is protected.
    Path logDirectory;
};

} // namespace pebblenix
