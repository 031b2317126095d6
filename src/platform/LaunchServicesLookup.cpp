#include "platform/LaunchServicesLookup.h"

#include "platform/FileStatus.h"
#include "platform/RunningBundles.h"

#include <algorithm>

namespace pebblenix {

LaunchServicesLookup::LaunchServicesLookup(const Places& places)
    : dataFolders_(places.sharedData), running_(runningBundleIdentifiers()) {
    dataFolders_.push_back(places.dataHome);
}

bool LaunchServicesLookup::isRegistered(const std::string& bundleID) const {
    if (bundleID == ownBundleIdentifier || running_.contains(bundleID))
        return true;
    return isPlainName(bundleID) && std::ranges::any_of(dataFolders_, [&](const Path& folder) {
               return tryFileStatus(folder / "applications" / (bundleID + ".desktop"), FollowLink::yes)
                   .has_value();
           });
}

} // namespace pebblenix
