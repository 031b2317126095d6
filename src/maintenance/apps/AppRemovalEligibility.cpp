#include "maintenance/apps/AppRemovalEligibility.h"

#include "maintenance/BundleID.h"
#include "platform/Bundle.h"
#include "platform/FileSystem.h"

#include <algorithm>

namespace pebblenix {

AppRemovalEligibility AppRemovalEligibility::evaluate(const InstalledApp& app,
                                                      const std::vector<Path>& applicationRoots,
                                                      const std::optional<std::string>& selfBundleID,
                                                      const std::set<std::string>& runningBundleIDs) {
    if (hasApplePrefix(app.bundleID))
        return {Obstacle::appleApp};
    if (app.bundleID == selfBundleID)
        return {Obstacle::thisProgram};
    if (runningBundleIDs.contains(app.hasBundleID ? app.bundleID : placeIdentifier(resolvedOrSame(app.url))))
        return {Obstacle::running};
    if (std::ranges::find(applicationRoots, resolvedOrSame(app.url.parent()), resolvedOrSame) ==
        applicationRoots.end())
        return {Obstacle::outsideRoots};
    if (const auto status = tryFileStatus(app.url);
        (status && status->isLink()) || !hasBundleExtension(app.url))
        return {Obstacle::notABundle};
    return {};
}

std::string AppRemovalEligibility::reason() const {
    if (!obstacle)
        return {};
    switch (*obstacle) {
    case Obstacle::appleApp: return "Apple 앱은 제거할 수 없습니다.";
    case Obstacle::thisProgram: return "Pebblenix는 이 화면에서 제거할 수 없습니다.";
    case Obstacle::running: return "앱이 실행 중입니다. 먼저 앱을 종료하세요.";
    case Obstacle::outsideRoots:
        return "표준 앱 폴더 밖에 있어 이 화면에서 제거하지 않습니다. Finder에서 제거하세요.";
    case Obstacle::notABundle: break;
    }
    return "앱 번들이 아니거나 링크라서 제거하지 않습니다.";
}

} // namespace pebblenix
