#include "maintenance/CacheCatalog.h"

#include "maintenance/BundleID.h"
#include "maintenance/FolderContents.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace pebblenix {
namespace {

using enum CleanupRisk;

/// The folder that a rule's path is relative to.
enum class Base { home, caches, data };

struct KnownCacheRule {
    std::string_view title;
    Base base;
    std::string_view relativePath;
    CleanupRisk risk;
    std::string_view reason;
    /// The identifier of the application that must not be running, if any.
    std::string_view blockedWhileRunning;
};

constexpr std::string_view xcode = "com.apple.dt.Xcode";
constexpr std::string_view downloadedPackages = "내려받은 패키지 캐시입니다. 필요하면 다시 내려받습니다.";

// The tools of a Mac keep their places under ~/Library; the others are where each tool keeps its cache here.
constexpr auto knownRules = std::to_array<KnownCacheRule>({
    {"Xcode DerivedData", Base::home, "Library/Developer/Xcode/DerivedData", safeCandidate,
     "빌드 중간 산출물입니다. 다시 빌드하면 만들어집니다.", xcode},
    {"Xcode Archives", Base::home, "Library/Developer/Xcode/Archives", reviewRequired,
     "배포한 빌드의 dSYM이 들어 있어 충돌 로그 분석에 필요할 수 있습니다.", xcode},
    {"iOS DeviceSupport", Base::home, "Library/Developer/Xcode/iOS DeviceSupport", reviewRequired,
     "기기를 다시 연결하면 다시 내려받습니다. 처음 연결할 때 시간이 걸립니다.", xcode},
    {"시뮬레이터 기기", Base::home, "Library/Developer/CoreSimulator/Devices", protectedOrUnknown,
     "시뮬레이터 데이터는 직접 옮기지 않습니다. 터미널에서 `xcrun simctl delete unavailable`을 사용하세요."},
    {"Homebrew 캐시", Base::caches, "Homebrew", safeCandidate,
     "내려받은 설치 파일입니다. 필요하면 다시 내려받습니다."},
    {"npm 캐시", Base::home, ".npm/_cacache", safeCandidate, downloadedPackages},
    {"pip 캐시", Base::caches, "pip", safeCandidate, downloadedPackages},
    {"CocoaPods 캐시", Base::home, "Library/Caches/CocoaPods", safeCandidate,
     "내려받은 Pod 캐시입니다. 필요하면 다시 내려받습니다."},
    {"Yarn 캐시", Base::caches, "yarn", safeCandidate, downloadedPackages},
    {"uv 캐시", Base::caches, "uv", safeCandidate,
     "내려받은 패키지와 빌드된 wheel입니다. 필요하면 다시 만들어집니다. (`uv cache clean`과 같은 효과)"},
    {"pnpm 캐시", Base::caches, "pnpm", safeCandidate,
     "패키지 메타데이터 캐시입니다. 필요하면 다시 내려받습니다."},
    {"pnpm 패키지 저장소", Base::data, "pnpm/store", reviewRequired,
     "설치된 node_modules는 그대로지만, 다음 설치 때 패키지를 다시 내려받습니다. (`pnpm store prune`이 도구의 정리 방법입니다)"},
    {"Gradle 캐시", Base::home, ".gradle/caches", reviewRequired,
     "다음 빌드가 느려지고 의존성을 다시 내려받습니다."},
    {"로그", Base::home, "Library/Logs", reviewRequired, "문제를 진단할 때 필요할 수 있습니다."},
});

/// Nothing for a rule of the cache folder when there is no disposable one (`Places::disposableCaches`).
std::optional<Path> folderOf(const KnownCacheRule& rule, const Places& places,
                             const std::optional<Path>& caches) {
    switch (rule.base) {
    case Base::home: return places.home / rule.relativePath;
    case Base::caches: return caches ? std::optional(*caches / rule.relativePath) : std::nullopt;
    case Base::data: return places.dataHome / rule.relativePath;
    }
    return std::nullopt;
}

CleanupCandidate knownCache(const KnownCacheRule& rule, const Path& folder) {
    CleanupCandidate cache{.url = folder,
                           .title = std::string(rule.title),
                           .reason = std::string(rule.reason),
                           .risk = rule.risk};
    if (!rule.blockedWhileRunning.empty())
        cache.blockedWhileRunning.emplace(rule.blockedWhileRunning);
    return cache;
}

/// A rule of the table already covers it, whatever the case of its name.
bool isKnownCachesFolder(const std::string& name) {
    return std::ranges::any_of(knownRules, [&](const KnownCacheRule& rule) {
        return rule.base == Base::caches && lowercased(std::string(rule.relativePath)) == lowercased(name);
    });
}

CleanupCandidate classifyCachesFolder(const Path& url, const std::set<std::string>& installedBundleIDs) {
    const std::string name(url.name());
    CleanupCandidate cache{.url = url, .title = name, .risk = protectedOrUnknown};
    if (hasApplePrefix(name)) {
        cache.reason = "macOS 또는 Apple 앱의 캐시라 건드리지 않습니다.";
    } else if (name.find('.') == std::string::npos || name.starts_with('.') || name.ends_with('.')) {
        cache.reason = "어느 앱의 캐시인지 확인할 수 없어 건드리지 않습니다.";
    } else {
        cache.risk = reviewRequired;
        cache.reason = installedBundleIDs.contains(name)
                           ? "앱을 다시 열면 다시 만들어집니다."
                           : "설치되어 있지 않은 앱의 캐시일 수 있습니다. 확인 후 선택하세요.";
        cache.blockedWhileRunning = {name};
    }
    return cache;
}

/// The folder's fingerprint, when it may be offered.
std::optional<FileFingerprint> admit(const Path& folder, const PathPolicy& policy) {
    if (!isDirectory(folder, FollowLink::no) || !policy.evaluate(folder).isAllowed() ||
        !tryListDirectory(folder))
        return std::nullopt;
    return FileFingerprint::tryCapture(folder);
}

/// Where a folder is measured from, with no link below it followed: the allowed root from which a removal
/// would reach it, so that a cache folder that is itself a link to another disk is measured there, or else
/// its parent.
Path measuredFrom(const Path& folder, const PathPolicy& policy) {
    return policy.allowedRootOf(folder).value_or(folder.parent());
}

} // namespace

std::vector<CleanupCandidate> CacheCatalog::candidates(const std::stop_token& stop) const {
    const PathPolicy policy = removalPolicy(places);
    const std::optional<Path> applicationCaches = places.disposableCaches();
    std::vector<CleanupCandidate> caches;
    const auto offer = [&](CleanupCandidate cache) {
        if (const auto fingerprint = admit(cache.url, policy)) {
            cache.fingerprint = *fingerprint;
            cache.bytes = allocatedBytes(measuredFrom(cache.url, policy), cache.url, stop).bytes;
            caches.push_back(std::move(cache));
        }
    };

    for (const KnownCacheRule& rule : knownRules)
        if (const auto folder = folderOf(rule, places, applicationCaches))
            offer(knownCache(rule, *folder));
    if (applicationCaches) {
        for (const std::string& name : sortedEntryNames(*applicationCaches)) {
            if (stop.stop_requested())
                break;
            if (!isKnownCachesFolder(name))
                offer(classifyCachesFolder(*applicationCaches / name, installedBundleIDs));
        }
    }
    std::ranges::sort(caches, [](const CleanupCandidate& a, const CleanupCandidate& b) {
        return std::tie(b.bytes, a.url) < std::tie(a.bytes, b.url);
    });
    return caches;
}

PathPolicy CacheCatalog::removalPolicy(const Places& places) {
    // The folders that hold what is offered, for a layout whose XDG folders lie outside the home folder.
    PathPolicy policy{.allowedRoots = {places.home}, .deniedRoots = PathPolicy::defaultDeniedRoots()};
    const std::optional<Path> caches = places.disposableCaches();
    if (caches)
        policy.allowedRoots.push_back(*caches);
    for (const KnownCacheRule& rule : knownRules)
        if (rule.base == Base::data)
            policy.allowedRoots.push_back(folderOf(rule, places, caches)->parent());
    std::ranges::copy(places.ownFolders(), std::back_inserter(policy.deniedRoots));
    return policy;
}

} // namespace pebblenix
