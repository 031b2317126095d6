#include "maintenance/leftovers/OrphanLeftoverScanner.h"

#include "maintenance/BundleID.h"
#include "maintenance/FolderContents.h"
#include "maintenance/apps/AppCatalog.h"
#include "maintenance/leftovers/LeftoverInspection.h"
#include "platform/FileStatus.h"
#include "platform/LaunchServicesLookup.h"
#include "platform/PropertyList.h"
#include "platform/Text.h"

#include <algorithm>
#include <map>

namespace pebblenix {
namespace {

using enum AppLeftoverTier;
using enum LeftoverKind;
using Probes = std::vector<LeftoverProbe>;

constexpr std::array scannedKinds{applicationSupport, caches, preferences,        container,  savedState,
                                  httpStorage,        webKit, applicationScripts, launchAgent};

constexpr LeftoverVerdict ownedByNoApp{certain, "어느 설치된 앱에도 속하지 않는 번들 ID입니다."};
constexpr LeftoverVerdict sharedMaker{review,
                                      "같은 제작사의 다른 앱이 설치돼 있어 그 앱의 데이터일 수 있습니다."};
constexpr LeftoverVerdict perhapsATool{
    review,
    "앱이 남긴 흔적이 캐시나 환경설정뿐이라 명령줄 도구의 데이터일 수 있습니다. 직접 확인해야 합니다."};

/// The installed identifiers, compared without regard to letter case.
class InstalledIdentifiers {
public:
    explicit InstalledIdentifiers(const std::set<std::string>& identifiers) {
        std::ranges::transform(identifiers, std::back_inserter(identifiers_), lowercased);
    }

    /// Also true for the name of an application's component, and for that of its parent or maker.
    bool own(std::string_view name) const {
        const std::string lower = lowercased(name);
        return anyExtends(name) || std::ranges::any_of(identifiers_, [&](const std::string& identifier) {
                   return lower == identifier || extendsIdentifier(lower, identifier);
               });
    }

    bool anyExtends(std::string_view prefix) const {
        const std::string lower = lowercased(prefix);
        return std::ranges::any_of(identifiers_, [&](const std::string& identifier) {
            return extendsIdentifier(identifier, lower);
        });
    }

private:
    std::vector<std::string> identifiers_;
};

/// The probes have no verdict yet: it depends on the whole group.
std::map<std::string, Probes> entriesByIdentifier(const Path& libraryRoot) {
    std::map<std::string, Probes> groups;
    for (const LeftoverKind kind : scannedKinds) {
        const std::string_view suffix = entrySuffix(kind);
        for (const std::string& entry : sortedEntryNames(libraryRoot / libraryFolder(kind))) {
            if (!entry.ends_with(suffix))
                continue;
            const std::string name = entry.substr(0, entry.size() - suffix.size());
            if (looksLikeBundleID(name) && !hasApplePrefix(name))
                groups[name].push_back({.kind = kind, .name = entry});
        }
    }
    return groups;
}

bool launchAgentProgramExists(const Path& agent) {
    const auto list = PropertyList::read(agent);
    if (!list)
        return false;
    auto program = list->string("Program");
    if (const auto arguments = list->stringList("ProgramArguments");
        !program && arguments && !arguments->empty())
        program = arguments->front();
    return program && program->starts_with('/') && tryFileStatus(Path(*program), FollowLink::yes);
}

/// Software whose agent still has a program to start is still installed in some form.
bool hasLiveAgent(const Probes& probes, const Path& libraryRoot) {
    return std::ranges::any_of(probes, [&](const LeftoverProbe& probe) {
        return probe.kind == launchAgent &&
               launchAgentProgramExists(libraryRoot / libraryFolder(launchAgent) / probe.name);
    });
}

/// Only an application with windows of its own leaves these; a command-line tool does not.
bool isOfAppOnlyKind(const LeftoverProbe& probe) {
    return probe.kind == savedState || probe.kind == container || probe.kind == webKit ||
           probe.kind == httpStorage;
}

LeftoverVerdict groupVerdict(const std::string& bundleID, const Probes& probes,
                             const InstalledIdentifiers& installed) {
    if (std::ranges::any_of(probes, isOfAppOnlyKind))
        return ownedByNoApp;
    const auto maker = makerPrefix(bundleID);
    return maker && installed.anyExtends(*maker) ? sharedMaker : perhapsATool;
}

bool comesBefore(const OrphanApp& a, const OrphanApp& b) {
    return std::forward_as_tuple(a.tier(), b.totalBytes(), a.bundleID) <
           std::forward_as_tuple(b.tier(), a.totalBytes(), b.bundleID);
}

} // namespace

OrphanLeftoverScanner OrphanLeftoverScanner::current(const Places& places) {
    return {.libraryRoot = places.home / "Library",
            .logDirectory = places.fileCleanupJournal(),
            .installedBundleIDs = AppCatalog(places).installedBundleIDs(),
            .isRegistered =
                std::bind_front(&LaunchServicesLookup::isRegistered, LaunchServicesLookup(places))};
}

std::vector<OrphanApp> OrphanLeftoverScanner::scan(const std::stop_token& stop) const {
    const InstalledIdentifiers installed(installedBundleIDs);
    std::vector<OrphanApp> orphans;
    for (auto& [bundleID, probes] : entriesByIdentifier(libraryRoot)) {
        if (installed.own(bundleID) || isRegistered(bundleID) || hasLiveAgent(probes, libraryRoot))
            continue;

        OrphanApp orphan{.bundleID = bundleID};
        const LeftoverVerdict verdict = groupVerdict(bundleID, probes, installed);
        for (LeftoverProbe& probe : probes) {
            probe.verdict = probe.kind == launchAgent ? launchAgentVerdict : verdict;
            if (auto leftover = inspect(probe, libraryRoot, logDirectory, stop))
                orphan.leftovers.push_back(std::move(*leftover));
        }
        if (stop.stop_requested())
            break;
        std::ranges::sort(orphan.leftovers, {}, &AppLeftover::url);
        if (!orphan.leftovers.empty())
            orphans.push_back(std::move(orphan));
    }
    std::ranges::sort(orphans, comesBefore);
    return orphans;
}

bool isOwnedByInstalledApp(std::string_view bundleID, const std::set<std::string>& installedBundleIDs) {
    return InstalledIdentifiers(installedBundleIDs).own(bundleID);
}

} // namespace pebblenix
