#include "maintenance/leftovers/AppLeftoverScanner.h"

#include "maintenance/BundleID.h"
#include "maintenance/FolderContents.h"
#include "maintenance/leftovers/LeftoverInspection.h"
#include "platform/Text.h"

#include <algorithm>

namespace pebblenix {
namespace {

using enum AppLeftoverTier;
using enum LeftoverKind;

constexpr LeftoverVerdict sameIdentifier{certain, "번들 ID와 같은 이름이라 이 앱의 것입니다."};
constexpr LeftoverVerdict sharedWithCopy{
    review, "같은 앱이 다른 위치에도 설치돼 있어 데이터를 함께 씁니다. 직접 확인해야 합니다."};
constexpr LeftoverVerdict sameName{review,
                                   "앱 이름만 같습니다. 다른 앱의 폴더일 수 있어 직접 확인해야 합니다."};
constexpr LeftoverVerdict helper{review, "이 앱의 헬퍼나 확장의 것일 수 있어 직접 확인해야 합니다."};
constexpr LeftoverVerdict sharedGroup{review, "같은 제작사의 다른 앱과 공유될 수 있어 직접 확인해야 합니다."};
constexpr LeftoverVerdict nameOfOtherApp{protectedItem, "다른 설치된 앱과 이름이 겹쳐 제외됩니다."};
constexpr LeftoverVerdict identifierOfOtherApp{protectedItem, "다른 설치된 앱의 번들 ID와 같아 제외됩니다."};
constexpr LeftoverVerdict makerFolder{protectedItem,
                                      "같은 제작사의 다른 앱이 설치돼 있어 공유될 수 있습니다."};

/// Whether an entry of this kind is named after the identifier.
bool isNamedAfter(LeftoverKind kind, std::string_view entry, const std::string& identifier) {
    return entry == identifier || extendsIdentifier(entry, identifier) ||
           (kind == groupContainer && entry.ends_with("." + identifier));
}

/// Lists the entries that may be one application's.
class ProbeList {
public:
    ProbeList(const InstalledApp& app, const std::vector<InstalledApp>& installed, const Path& libraryRoot)
        : app_(app), libraryRoot_(libraryRoot) {
        std::ranges::copy_if(installed, std::back_inserter(others_),
                             [&](const InstalledApp& other) { return other.bundleID != app.bundleID; });
        addExact();
        addByName();
        addListed(applicationSupport, helper);
        addListed(caches, helper);
        addListed(groupContainer, sharedGroup);
        addListed(launchAgent, launchAgentVerdict);
        addMakerFolder();
    }

    const std::vector<LeftoverProbe>& probes() const { return probes_; }

private:
    void addExact() {
        for (const LeftoverKind kind : {applicationSupport, caches, preferences, container, savedState,
                                        httpStorage, webKit, applicationScripts})
            probes_.push_back({kind, app_.bundleID + std::string(entrySuffix(kind)),
                               app_.extraCopies == 0 ? sameIdentifier : sharedWithCopy});
    }

    void addByName() {
        if (app_.name == app_.bundleID)
            return;
        const std::string name = lowercased(app_.name);
        const bool isTaken = std::ranges::any_of(others_, [&](const InstalledApp& other) {
            return name == lowercased(other.name) || name == lowercased(other.bundleID);
        });
        for (const LeftoverKind kind : {applicationSupport, caches, logs})
            probes_.push_back({kind, app_.name, isTaken ? nameOfOtherApp : sameName});
    }

    void addListed(LeftoverKind kind, LeftoverVerdict verdict) {
        for (const std::string& entry : sortedEntryNames(libraryRoot_ / libraryFolder(kind))) {
            const bool isExact = entry == app_.bundleID && kind != groupContainer;
            if (!isExact && isNamedAfter(kind, entry, app_.bundleID) && entry.ends_with(entrySuffix(kind)))
                probes_.push_back(
                    {kind, entry, belongsToOther(kind, entry) ? identifierOfOtherApp : verdict});
        }
    }

    bool belongsToOther(LeftoverKind kind, const std::string& entry) const {
        const std::string name = lowercased(entry);
        return std::ranges::any_of(others_, [&](const InstalledApp& other) {
            return isNamedAfter(kind, name, lowercased(other.bundleID));
        });
    }

    void addMakerFolder() {
        const auto maker = makerPrefix(app_.bundleID);
        const auto isOfMaker = [&](const InstalledApp& other) {
            return extendsIdentifier(other.bundleID, *maker);
        };
        if (maker && std::ranges::any_of(others_, isOfMaker))
            probes_.push_back({applicationSupport, *maker, makerFolder});
    }

    const InstalledApp& app_;
    const Path& libraryRoot_;
    std::vector<InstalledApp> others_;
    std::vector<LeftoverProbe> probes_;
};

/// Of two verdicts on one path the more cautious holds, and of equal ones the first.
void merge(std::vector<AppLeftover>& leftovers, AppLeftover found) {
    const auto known = std::ranges::find(leftovers, found.url, &AppLeftover::url);
    if (known == leftovers.end())
        leftovers.push_back(std::move(found));
    else if (found.tier > known->tier)
        *known = std::move(found);
}

} // namespace

std::vector<AppLeftover> AppLeftoverScanner::scan(const InstalledApp& app,
                                                  const std::vector<InstalledApp>& installed,
                                                  const std::stop_token& stop) const {
    if (!app.hasBundleID || !isPlainName(app.bundleID))
        return {};

    std::vector<AppLeftover> leftovers;
    const ProbeList list(app, installed, libraryRoot);
    for (const LeftoverProbe& probe : list.probes()) {
        if (stop.stop_requested())
            break;
        if (auto found = inspect(probe, libraryRoot, logDirectory, stop))
            merge(leftovers, std::move(*found));
    }
    std::ranges::sort(leftovers, [](const AppLeftover& a, const AppLeftover& b) {
        return std::tie(a.tier, b.bytes, a.url) < std::tie(b.tier, a.bytes, b.url);
    });
    return leftovers;
}

} // namespace pebblenix
