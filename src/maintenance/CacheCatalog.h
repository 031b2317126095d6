#pragma once

#include "core/CleanupCandidate.h"

#include <stop_token>

namespace pebblenix {

/// The cache folders on offer: those of well-known developer tools, and all in Library/Caches.
struct CacheCatalog {
    Path home;
    std::set<std::string> installedBundleIDs;

    /// Of every risk, largest first. Never fails: a link or a folder that cannot be read is left out.
    /// After a stop the list and its sizes are incomplete, and must not be kept as if they were whole.
    std::vector<CleanupCandidate> candidates(const std::stop_token& stop = {}) const;
};

} // namespace pebblenix
