#pragma once

#include "maintenance/apps/InstalledApp.h"

#include <set>

namespace pebblenix {

/// Whether an application may be offered for removal.
struct AppRemovalEligibility {
    enum class Obstacle { appleApp, thisProgram, running, outsideRoots, notABundle };

    static AppRemovalEligibility evaluate(const InstalledApp& app, const std::vector<Path>& applicationRoots,
                                          const std::optional<std::string>& selfBundleID,
                                          const std::set<std::string>& runningBundleIDs);

    bool isRemovable() const { return !obstacle; }
    /// A Korean sentence; empty when the application is removable.
    std::string reason() const;

    bool operator==(const AppRemovalEligibility&) const = default;

    std::optional<Obstacle> obstacle;
};

} // namespace pebblenix
