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

} // namespace

ScanFolderStore::Eligibility ScanFolderStore::check(const Path& url) const {
    const auto folder = resolvePath(url);
    if (!folder)
        return Eligibility::notADirectory;
    if (const Eligibility place = checkPlace(*folder); place != Eligibility::eligible)
        return place;
    const auto covers = [&](const std::string& entry) {
        return entry.starts_with('/') && folder->liesIn(Path(entry));
    };
    return std::ranges::any_of(stored(), covers) ? Eligibility::alreadyCovered : Eligibility::eligible;
}

ScanFolderStore::Eligibility ScanFolderStore::add(const Path& url) const {
    const Path folder = resolvedOrSame(url);
    if (const Eligibility answer = check(folder); answer != Eligibility::eligible)
        return answer;
    auto entries = stored();
    std::erase_if(entries, [&](const std::string& entry) { return Path(entry).liesBelow(folder); });
    entries.push_back(folder.string());
    return defaults_.setStringList(key, entries) ? Eligibility::eligible : Eligibility::notStored;
}

bool ScanFolderStore::remove(const Path& url) const {
    auto entries = stored();
    std::erase(entries, url.string());
    return defaults_.setStringList(key, entries);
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
