#pragma once

#include "platform/RunningBundles.h"

namespace pebblenix {

class RunningAppsProviding {
public:
    virtual ~RunningAppsProviding() = default;
    /// Read afresh at every call. Callable from any thread; never fails.
    virtual std::set<std::string> runningBundleIDs() const = 0;
};

class WorkspaceRunningApps final : public RunningAppsProviding {
public:
    std::set<std::string> runningBundleIDs() const override { return runningBundleIdentifiers(); }
};

} // namespace pebblenix
