#pragma once

#include "core/CleanupCandidate.h"
#include "core/PathPolicy.h"
#include "platform/Places.h"

#include <stop_token>

namespace pebblenix {

/// The cache folders on offer: those of well-known developer tools, and every entry of the user's cache
/// folder (`Places::disposableCaches`). The program's own folders are never among them.
struct CacheCatalog {
    Places places;
    std::set<std::string> installedBundleIDs;

    /// Of every risk, largest first. Never fails: a link or a folder that cannot be read is left out.
    /// After a stop the list and its sizes are incomplete, and must not be kept as if they were whole.
    std::vector<CleanupCandidate> candidates(const std::stop_token& stop = {}) const;

    /// Allows what the catalogue offers, wherever the XDG folders are, and never the program's own folders.
    static PathPolicy removalPolicy(const Places& places);
};

} // namespace pebblenix
