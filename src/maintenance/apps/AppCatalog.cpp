#include "maintenance/apps/AppCatalog.h"

#include "core/PathPolicy.h"
#include "maintenance/FolderContents.h"
#include "platform/Bundle.h"
#include "platform/FileStatus.h"
#include "platform/PropertyList.h"

#include <algorithm>
#include <unordered_map>

namespace pebblenix {
namespace {

std::vector<Path> visibleEntries(const Path& folder) {
    std::vector<Path> entries;
    for (const std::string& name : sortedEntryNames(folder))
        if (!name.starts_with('.'))
            entries.push_back(folder / name);
    return entries;
}

std::vector<Path> bundleCandidates(const std::vector<Path>& roots) {
    std::vector<Path> candidates;
    for (const Path& root : roots) {
        for (const Path& entry : visibleEntries(root)) {
            if (hasBundleExtension(entry))
                candidates.push_back(entry);
            else if (isDirectory(entry, FollowLink::no) && !PathPolicy::isInsidePackage(entry))
                std::ranges::copy_if(visibleEntries(entry), std::back_inserter(candidates),
                                     hasBundleExtension);
        }
    }
    return candidates;
}

std::optional<InstalledApp> readBundle(const Path& url) {
    const auto info = PropertyList::read(bundleInfoFile(url));
    if (!info)
        return std::nullopt;
    const std::string identifier = info->string("CFBundleIdentifier").value_or("");
    const std::string plainName = info->string("CFBundleName").value_or(std::string(url.stem()));
    return InstalledApp{.bundleID = identifier.empty() ? placeIdentifier(url) : identifier,
                        .name = info->string("CFBundleDisplayName").value_or(plainName),
                        .url = url,
                        .version = info->string("CFBundleShortVersionString"),
                        .hasBundleID = !identifier.empty()};
}

/// In the order of discovery, not yet measured.
std::vector<InstalledApp> scanBundles(const std::vector<Path>& roots) {
    std::vector<InstalledApp> apps;
    std::unordered_map<std::string, std::size_t> positions;
    for (const Path& url : bundleCandidates(roots)) {
        auto app = readBundle(url);
        if (!app)
            continue;
        const auto [position, isFirst] = positions.try_emplace(app->bundleID, apps.size());
        if (isFirst)
            apps.push_back(std::move(*app));
        else
            ++apps[position->second].extraCopies;
    }
    return apps;
}

} // namespace

std::set<std::string> AppCatalog::installedBundleIDs() const {
    std::set<std::string> identifiers;
    for (const InstalledApp& app : scanBundles(applicationRoots))
        if (app.hasBundleID)
            identifiers.insert(app.bundleID);
    return identifiers;
}

std::vector<InstalledApp> AppCatalog::installedApps(const std::stop_token& stop) const {
    std::vector<InstalledApp> apps;
    for (InstalledApp& app : scanBundles(applicationRoots)) {
        app.bundleBytes = allocatedBytes(app.url, stop).bytes;
        if (stop.stop_requested())
            break;
        apps.push_back(std::move(app));
    }
    std::ranges::stable_sort(apps, [](const InstalledApp& a, const InstalledApp& b) {
        return std::tie(b.bundleBytes, a.name) < std::tie(a.bundleBytes, b.name);
    });
    return apps;
}

} // namespace pebblenix
