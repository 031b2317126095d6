#include "photo_library/LibraryFolder.h"

#include "platform/Cancelled.h"
#include "platform/DirectoryEnumerator.h"
#include "platform/FileSystem.h"
#include "platform/Trash.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>

namespace pebblenix {
namespace {

/// The part of a relative path up to and with its last slash; empty at the top.
std::string_view folderPrefixOf(std::string_view path) {
    return path.substr(0, path.rfind('/') + 1);
}

bool isLibraryFolderName(std::string_view name, bool isAtTop) {
    return isPlainName(name) && !name.starts_with('.') && !(isAtTop && name == recentlyDeletedFolderName);
}

/// Nothing only when the item is known to be absent.
std::optional<FileStatus> statusUnlessAbsent(const Path& path) {
    auto status = tryFileStatus(path);
    if (const int error = errno; !status && error != ENOENT && error != ENOTDIR)
        throw FileError(error, path);
    return status;
}

void addEntry(LibraryListing& listing, std::string_view prefix, const std::string& name,
              const std::optional<FileStatus>& status) {
    if (!status)
        listing.unreadable.push_back(std::string(prefix) + name);
    else if (const auto role = roleOf(name); role && status->isRegular())
        listing.files.push_back(
            {.path = std::string(prefix) + name, .role = *role, .version = FileVersion::of(*status)});
}

} // namespace

bool LibraryListing::isSilentOn(std::string_view path) const {
    return std::ranges::any_of(unreadable, [&](const std::string& item) {
        return item.empty() ||
               (path.starts_with(item) && (path.size() == item.size() || path[item.size()] == '/'));
    });
}

LibraryListing LibraryFolder::list(const std::stop_token& stop) const {
    LibraryListing listing;
    if (!tryFileStatus(root_, FollowLink::yes) && errno == ENOENT)
        return listing;

    const auto shouldEnter = [](const DirectoryListing& parent, const DirectoryEntry& folder) {
        return isLibraryFolderName(folder.name, !parent.place->parent());
    };
    DirectoryEnumerator enumerator(root_, {.shouldEnter = shouldEnter, .stop = stop});
    while (const auto folder = enumerator.next()) {
        const Path path = folder->path();
        const std::string relative(path == root_ ? "" : path.relativeTo(root_));
        if (folder->error != 0)
            listing.unreadable.push_back(relative);
        const std::string prefix = relative.empty() ? "" : relative + '/';
        for (const DirectoryEntry& entry : folder->entries)
            addEntry(listing, prefix, entry.name, entry.status);
    }
    throwIfStopped(stop);
    return listing;
}

LibraryListing LibraryFolder::listFamilies(const std::vector<PhotoAssetID>& ids) const {
    std::map<std::string_view, std::set<std::string_view>> stemsByFolder;
    for (const PhotoAssetID& id : ids) {
        const std::string_view prefix = folderPrefixOf(id.rawValue);
        stemsByFolder[prefix].insert(familyOf(std::string_view(id.rawValue).substr(prefix.size())));
    }

    LibraryListing listing;
    for (const auto& [prefix, stems] : stemsByFolder) {
        try {
            if (!holdsFolder(prefix))
                continue;
            const Path folder = prefix.empty() ? root_ : root_ / prefix;
            for (const std::string& name : listDirectory(folder))
                if (stems.contains(familyOf(name)))
                    if (const auto status = statusUnlessAbsent(folder / name))
                        addEntry(listing, prefix, name, status);
        } catch (const FileError& error) {
            if (!error.isMissing())
                listing.unreadable.emplace_back(prefix.substr(0, prefix.size() - 1));
        }
    }
    return listing;
}

std::optional<LibraryFile> LibraryFolder::find(const std::string& path) const {
    const std::string_view prefix = folderPrefixOf(path);
    const auto role = roleOf(std::string_view(path).substr(prefix.size()));
    if (!role || !holdsFolder(prefix))
        return std::nullopt;
    const auto status = statusUnlessAbsent(root_ / path);
    if (!status || !status->isRegular())
        return std::nullopt;
    return LibraryFile{.path = path, .role = *role, .version = FileVersion::of(*status)};
}

std::optional<LibraryFile> LibraryFolder::findBeside(const PhotoAssetID& asset,
                                                     const std::string& name) const {
    return isPlainName(name) ? find(std::string(folderPrefixOf(asset.rawValue)) + name) : std::nullopt;
}

bool LibraryFolder::holdsFolder(std::string_view prefix) const {
    // Ids come back from stored files, and a folder may have become a link since.
    for (std::size_t start = 0; start < prefix.size();) {
        const std::size_t end = prefix.find('/', start);
        if (!isLibraryFolderName(prefix.substr(start, end - start), start == 0))
            return false;
        const auto status = statusUnlessAbsent(root_ / prefix.substr(0, end));
        if (!status || !status->isDirectory())
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace pebblenix
