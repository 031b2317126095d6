#pragma once

#include "platform/Places.h"

#include <set>

namespace pebblenix {

/// Whether the system still knows an application: this program, a running bundle or a desktop entry.
/// It notes what runs when it is made, so make one for each scan. Usable from any thread.
class LaunchServicesLookup {
public:
    explicit LaunchServicesLookup(const Places& places);

    bool isRegistered(const std::string& bundleID) const;

private:
    std::vector<Path> dataFolders_;
    std::set<std::string> running_;
};

} // namespace pebblenix
