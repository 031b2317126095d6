#include "platform/Trash.h"

#include "platform/FileSystem.h"
#include "platform/Mounts.h"

#include <fmt/format.h>

#include <algorithm>

#include <sys/stat.h>

namespace pebblenix {
namespace {

/// Where this user's Trash may be on the volume mounted at `top`, in order of preference.
std::vector<Path> trashRootsOn(const Path& top) {
    std::vector<Path> roots;
    // Without the sticky bit, another user could swap our folder for theirs.
    if (const auto shared = tryFileStatus(top / ".Trash");
        shared && shared->isDirectory() && (shared->permissions & S_ISVTX))
        roots.push_back(top / fmt::format(".Trash/{}", ::geteuid()));
    roots.push_back(top / fmt::format(".Trash-{}", ::geteuid()));
    return roots;
}

bool isOwnTrashRoot(const Path& root) {
    const auto status = tryFileStatus(root);
    const auto isNoLink = [&](const char* name) {
        const auto inner = tryFileStatus(root / name);
        return !inner || inner->isDirectory();
    };
    return status && status->isDirectory() && status->owner == ::geteuid() && isNoLink("files") &&
           isNoLink("info");
}

/// The mount that holds `path`, or will once it is made.
std::uint64_t mountHolding(Path path) {
    while (!itemExists(path) && path.parent() != path)
        path = path.parent();
    return fileStatus(path, FollowLink::yes).mountID;
}

bool isTrashName(std::string_view name) {
    constexpr std::string_view perUser = ".Trash-";
    const bool isPerUser = name.size() > perUser.size() && name.starts_with(perUser) &&
                           name.find_first_not_of("0123456789", perUser.size()) == std::string_view::npos;
    return isPerUser || name == ".Trash" || name == ".Trashes" || name == recentlyDeletedFolderName;
}

} // namespace

Path Trash::put(const Path& item) const {
    if (fileStatus(item).mountID == mountHolding(homeFolder().files()))
        return homeFolder().put(item);

    const Path top = mountPointOf(resolvedOrSame(item.parent()));
    int failure = ENOTSUP;
    for (const Path& root : trashRootsOn(top)) {
        if (::mkdir(root.c_str(), 0700) != 0 && errno == EROFS)
            failure = EROFS;
        if (isOwnTrashRoot(root))
            return TrashFolder(root, top).put(item);
    }
    throw FileError(failure, item);
}

std::optional<TrashFolder> Trash::folderHolding(const Path& entry) const try {
    if (!entry.isAbsolute() || !isPlainName(entry.name()))
        return std::nullopt;
    const auto parent = resolvePath(entry.parent());
    if (!parent)
        return std::nullopt;
    if (parent == resolvePath(homeFolder().files()))
        return homeFolder();

    const Path top = mountPointOf(*parent);
    for (const Path& root : trashRootsOn(top))
        if (const TrashFolder folder(root, top); folder.files() == *parent && isOwnTrashRoot(root))
            return folder;
    return std::nullopt;
} catch (const FileError&) {
    return std::nullopt;
}

bool Trash::contains(const Path& path) const {
    const Path resolved = resolvedOrSame(path);
    return resolved.liesIn(resolvedOrSame(home_)) ||
           std::ranges::any_of(resolved.components(), isTrashName) ||
           (resolved.string() + "/").find("/.local/share/Trash/") != std::string::npos;
}

} // namespace pebblenix
