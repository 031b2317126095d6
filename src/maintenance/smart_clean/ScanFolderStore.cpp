#include "maintenance/smart_clean/ScanFolderStore.h"

#include "core/PathPolicy.h"
#include "platform/FileSystem.h"
#include "platform/Trash.h"

#include <algorithm>

namespace pebblenix {
namespace {

bool liesInAny(const Path& resolved, const std::vector<Path>& roots) {
    return std::ranges::any_of(roots,
                               [&](const Path& root) { return resolved.liesIn(resolvedOrSame(root)); });
}

bool covers(const std::string& entry, const Path& resolved) {
    return entry.starts_with('/') && resolved.liesIn(Path(entry));
}

} // namespace

ScanFolderStore::Eligibility ScanFolderStore::check(const Path& url) const {
    const auto folder = resolvePath(url);
    if (!folder)
        return Eligibility::notADirectory;
    if (const Eligibility place = checkPlace(*folder); place != Eligibility::eligible)
        return place;
    const auto coversFolder = [&](const std::string& entry) { return covers(entry, *folder); };
    return std::ranges::any_of(stored(), coversFolder) ? Eligibility::alreadyCovered : Eligibility::eligible;
}

ScanFolderStore::Eligibility ScanFolderStore::add(const Path& url) const {
    const Path folder = resolvedOrSame(url);
    Eligibility answer = check(folder);
    if (answer != Eligibility::eligible)
        return answer;
    // Judged again against the list as it is stored now, which another window may have changed.
    const bool isStored = defaults_.changeStringList(key, [&](std::vector<std::string>& entries) {
        if (std::ranges::any_of(entries, [&](const std::string& entry) { return covers(entry, folder); })) {
            answer = Eligibility::alreadyCovered;
            return false;
        }
        std::erase_if(entries, [&](const std::string& entry) { return Path(entry).liesBelow(folder); });
        entries.push_back(folder.string());
        return true;
    });
    return isStored ? answer : Eligibility::notStored;
}

bool ScanFolderStore::remove(const Path& url) const {
    return defaults_.changeStringList(key, [&](std::vector<std::string>& entries) {
        std::erase(entries, url.string());
        return true;
    });
}

std::vector<Path> ScanFolderStore::loadScanFolders(const FileAccessProvider& access) const {
    std::vector<Path> folders;
    for (const std::string& entry : stored()) {
        // Entries are stored resolved, so one that resolves differently leads to a place never registered.
        const auto folder = access.folder(entry);
        if (folder && resolvePath(*folder) == Path(entry) && checkPlace(Path(entry)) == Eligibility::eligible)
            folders.push_back(*folder);
    }
    return folders;
}

std::vector<std::string> ScanFolderStore::stored() const {
    return defaults_.stringList(key).value_or(std::vector<std::string>());
}

ScanFolderStore::Eligibility ScanFolderStore::checkPlace(const Path& resolved) const {
    if (!isDirectory(resolved, FollowLink::no))
        return Eligibility::notADirectory;
    if (resolvedOrSame(places_.home).liesIn(resolved))
        return Eligibility::tooBroad;
    if (liesInAny(resolved, places_.libraryFolders()) ||
        liesInAny(resolved, PathPolicy::defaultDeniedRoots()) || Trash(places_).contains(resolved))
        return Eligibility::protectedLocation;
    return Eligibility::eligible;
}

} // namespace pebblenix
