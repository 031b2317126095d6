#include "core/PathPolicy.h"

#include "platform/FileSystem.h"
#include "platform/Places.h"

#include <algorithm>
#include <array>

namespace pebblenix {
namespace {

/// These are packages whatever they hold.
constexpr std::array structureFreeExtensions{"photoslibrary", "xcodeproj", "xcworkspace", "framework",
                                             "kext"};
/// These are packages when they are folders that hold one of the markers.
constexpr std::array markedExtensions{"app", "bundle", "plugin", "pkg"};
constexpr std::array packageMarkers{"Contents", "Info.plist", "Versions"};

bool hasExtension(std::string_view name, const auto& extensions) {
    return std::ranges::count(extensions, extensionOf(name)) > 0;
}

bool isPackage(const Path& path) {
    if (hasExtension(path.name(), structureFreeExtensions))
        return true;
    return hasExtension(path.name(), markedExtensions) &&
           std::ranges::any_of(packageMarkers, [&](const char* marker) { return itemExists(path / marker); });
}

bool passesThroughPackage(Path target, const Path& root) {
    for (; target != root; target = target.parent())
        if (isPackage(target))
            return true;
    return false;
}

} // namespace

PolicyDecision PathPolicy::evaluate(const Path& url) const {
    if (!url.isAbsolute())
        return {"절대 경로가 아닙니다."};
    if (std::ranges::count(url.components(), "..") > 0)
        return {"상위 경로(..)를 포함합니다."};
    if (const auto status = tryFileStatus(url.standardized()); status && status->isLink())
        return {"심볼릭 링크는 건드리지 않습니다."};
    const auto target = resolvePath(url);
    if (!target)
        return {"경로를 확인할 수 없습니다."};
    if (std::ranges::any_of(deniedRoots,
                            [&](const Path& root) { return target->liesIn(resolvedOrSame(root)); }))
        return {"시스템 보호 위치입니다."};

    for (const Path& allowed : allowedRoots) {
        const Path root = resolvedOrSame(allowed);
        if (!target->liesBelow(root))
            continue;
        if (passesThroughPackage(*target, root))
            return {"패키지/보관함 내부는 건드리지 않습니다."};
        return {};
    }
    return {"허용된 위치 밖입니다."};
}

std::optional<Path> PathPolicy::allowedRootOf(const Path& url) const {
    const auto target = resolvePath(url);
    const auto root = std::ranges::find_if(allowedRoots, [&](const Path& allowed) {
        return target && target->liesBelow(resolvedOrSame(allowed));
    });
    return root == allowedRoots.end() ? std::nullopt : std::optional(*root);
}

std::vector<Path> PathPolicy::defaultDeniedRoots() {
    return protectedSystemRoots();
}

bool PathPolicy::isInsidePackage(const Path& url) {
    return std::ranges::any_of(url.components(), [](std::string_view name) {
        return hasExtension(name, structureFreeExtensions) || hasExtension(name, markedExtensions);
    });
}

} // namespace pebblenix
