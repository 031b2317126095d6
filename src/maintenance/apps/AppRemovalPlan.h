#pragma once

#include "core/FileFingerprint.h"
#include "maintenance/apps/InstalledApp.h"
#include "platform/Bundle.h"

namespace pebblenix {

/// One path of an application's removal.
struct AppRemovalItem {
    /// Its fingerprint is that of the bundle's property list. Throws `FileError`.
    static AppRemovalItem bundleOf(const InstalledApp& app) {
        return {.url = app.url,
                .title = app.name,
                .bytes = app.bundleBytes,
                .fingerprint = FileFingerprint::capture(bundleInfoFile(app.url))};
    }

    Path url;
    std::string title;
    std::int64_t bytes = 0;
    /// Taken when the item was offered.
    FileFingerprint fingerprint;

    bool operator==(const AppRemovalItem&) const = default;
};

struct AppRemovalPlan {
    InstalledApp app;
    AppRemovalItem bundle;
    /// Removed in this order, and only once the bundle is gone.
    std::vector<AppRemovalItem> leftovers;
    bool permanent = false;
};

} // namespace pebblenix
