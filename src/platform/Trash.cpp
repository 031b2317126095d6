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

/// The mount that holds `path`, or will once it is made; a link is held by the mount it lies in.
std::uint64_t mountHolding(Path path) {
    while (!itemExists(path) && path.parent() != path)
        path = path.parent();
    return fileStatus(path).mountID;
}

bool isTrashName(std::string_view name) {
    constexpr std::string_view perUser = ".Trash-";
    const bool isPerUser = name.size() > perUser.size() && name.starts_with(perUser) &&
                           name.find_first_not_of("0123456789", perUser.size()) == std::string_view::npos;
    return isPerUser || name == ".Trash" || name == ".Trashes" || name == recentlyDeletedFolderName;
}

} // namespace

Path Trash::put(const HeldItem& item) const {
    // The home's Trash answers for its volume, also when it may not be used.
    if (item.status().mountID == mountHolding(home_))
        return homeFolder().put(item);

    const Path top = mountPointOf(resolvedOrSame(item.folderPath()));
    int failure = ENOTSUP;
    for (const Path& root : trashRootsOn(top)) {
        const TrashFolder folder(root, top);
        try {
            folder.make();
        } catch (const FileError& error) {
            if (error.code() == EROFS)
                failure = EROFS;
            continue;
        }
        return folder.put(item);
    }
    throw FileError(failure, item.path());
}

std::optional<TrashFolder> Trash::folderHolding(const Path& entry) const try {
    if (!entry.isAbsolute() || !isPlainName(entry.name()))
        return std::nullopt;
    const auto parent = resolvePath(entry.parent());
    if (!parent)
        return std::nullopt;
    if (parent == resolvePath(homeFolder().files()))
        return homeFolder().isUsable() ? std::optional(homeFolder()) : std::nullopt;

    const Path top = mountPointOf(*parent);
    for (const Path& root : trashRootsOn(top))
        if (const TrashFolder folder(root, top); folder.files() == *parent && folder.isUsable())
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
