#include "maintenance/CacheCatalog.h"

#include "core/PathPolicy.h"
#include "maintenance/BundleID.h"
#include "maintenance/FolderContents.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>

namespace pebblenix {
namespace {

using enum CleanupRisk;

struct KnownCacheRule {
    std::string_view title;
    std::string_view relativePath;
    CleanupRisk risk;
    std::string_view reason;
    /// The identifier of the application that must not be running, if any.
    std::string_view blockedWhileRunning;
};

constexpr std::string_view cachesFolder = "Library/Caches";
constexpr std::string_view xcode = "com.apple.dt.Xcode";
constexpr std::string_view downloadedPackages = "내려받은 패키지 캐시입니다. 필요하면 다시 내려받습니다.";

constexpr auto knownRules = std::to_array<KnownCacheRule>({
    {"Xcode DerivedData", "Library/Developer/Xcode/DerivedData", safeCandidate,
     "빌드 중간 산출물입니다. 다시 빌드하면 만들어집니다.", xcode},
    {"Xcode Archives", "Library/Developer/Xcode/Archives", reviewRequired,
     "배포한 빌드의 dSYM이 들어 있어 충돌 로그 분석에 필요할 수 있습니다.", xcode},
    {"iOS DeviceSupport", "Library/Developer/Xcode/iOS DeviceSupport", reviewRequired,
     "기기를 다시 연결하면 다시 내려받습니다. 처음 연결할 때 시간이 걸립니다.", xcode},
    {"시뮬레이터 기기", "Library/Developer/CoreSimulator/Devices", protectedOrUnknown,
     "시뮬레이터 데이터는 직접 옮기지 않습니다. 터미널에서 `xcrun simctl delete unavailable`을 사용하세요."},
    {"Homebrew 캐시", "Library/Caches/Homebrew", safeCandidate,
     "내려받은 설치 파일입니다. 필요하면 다시 내려받습니다."},
    {"npm 캐시", ".npm/_cacache", safeCandidate, downloadedPackages},
    {"pip 캐시", "Library/Caches/pip", safeCandidate, downloadedPackages},
    {"CocoaPods 캐시", "Library/Caches/CocoaPods", safeCandidate,
     "내려받은 Pod 캐시입니다. 필요하면 다시 내려받습니다."},
    {"Yarn 캐시", "Library/Caches/Yarn", safeCandidate, downloadedPackages},
    {"uv 캐시", ".cache/uv", safeCandidate,
     "내려받은 패키지와 빌드된 wheel입니다. 필요하면 다시 만들어집니다. (`uv cache clean`과 같은 효과)"},
    {"pnpm 캐시", "Library/Caches/pnpm", safeCandidate,
     "패키지 메타데이터 캐시입니다. 필요하면 다시 내려받습니다."},
    {"pnpm 패키지 저장소", "Library/pnpm/store", reviewRequired,
     "설치된 node_modules는 그대로지만, 다음 설치 때 패키지를 다시 내려받습니다. (`pnpm store prune`이 도구의 정리 방법입니다)"},
    {"Gradle 캐시", ".gradle/caches", reviewRequired, "다음 빌드가 느려지고 의존성을 다시 내려받습니다."},
    {"로그", "Library/Logs", reviewRequired, "문제를 진단할 때 필요할 수 있습니다."},
});

CleanupCandidate knownCache(const KnownCacheRule& rule, const Path& home) {
    CleanupCandidate cache{.url = home / rule.relativePath,
                           .title = std::string(rule.title),
                           .reason = std::string(rule.reason),
                           .risk = rule.risk};
    if (!rule.blockedWhileRunning.empty())
        cache.blockedWhileRunning.emplace(rule.blockedWhileRunning);
    return cache;
}

bool isKnownCachesFolder(const std::string& name) {
    const std::string path = lowercased(std::string(cachesFolder) + "/" + name);
    return std::ranges::any_of(
        knownRules, [&](const KnownCacheRule& rule) { return lowercased(rule.relativePath) == path; });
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

} // namespace

std::vector<CleanupCandidate> CacheCatalog::candidates(const std::stop_token& stop) const {
    const PathPolicy policy{.allowedRoots = {home}, .deniedRoots = PathPolicy::defaultDeniedRoots()};
    std::vector<CleanupCandidate> caches;
    const auto offer = [&](CleanupCandidate cache) {
        if (const auto fingerprint = admit(cache.url, policy)) {
            cache.fingerprint = *fingerprint;
            cache.bytes = allocatedBytes(cache.url, stop).bytes;
            caches.push_back(std::move(cache));
        }
    };

    for (const KnownCacheRule& rule : knownRules)
        offer(knownCache(rule, home));
    const Path applicationCaches = home / cachesFolder;
    for (const std::string& name : sortedEntryNames(applicationCaches)) {
        if (stop.stop_requested())
            break;
        if (!isKnownCachesFolder(name))
            offer(classifyCachesFolder(applicationCaches / name, installedBundleIDs));
    }
    std::ranges::sort(caches, [](const CleanupCandidate& a, const CleanupCandidate& b) {
        return std::tie(b.bytes, a.url) < std::tie(a.bytes, b.url);
    });
    return caches;
}

} // namespace pebblenix
