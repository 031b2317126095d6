#include "photo_library/RecentlyDeleted.h"

#include "photo_library/LibraryFile.h"
#include "platform/FileSystem.h"
#include "platform/Trash.h"

#include <algorithm>
#include <array>
#include <cerrno>

namespace pebblenix {
namespace {

/// Between writing a record and moving its file, with room for a record read in another time zone.
constexpr std::chrono::hours arrivalMargin{26};

} // namespace

RecentlyDeleted::RecentlyDeleted(const Path& library)
    : root_(library / recentlyDeletedFolderName), folder_(root_, library) {}

void RecentlyDeleted::putAll(const std::vector<Path>& files) const {
    if (leadsElsewhere())
        throw FileError(ENOTDIR, root_);
    std::vector<Path> entries;
    try {
        for (const Path& file : files)
            entries.push_back(folder_.put(file));
    } catch (const FileError&) {
        if (!entries.empty() && !takeBack(entries.front(), files.front()))
            return;
        for (std::size_t index = 1; index < entries.size(); ++index)
            takeBack(entries[index], files[index]);
        throw;
    }
}

bool RecentlyDeleted::takeBack(const Path& entry, const Path& original) const {
    try {
        folder_.restore(entry.name(), HeldItem::below(root_.parent(), original));
        return true;
    } catch (const FileError&) {
        return false;
    }
}

void RecentlyDeleted::purge(Date now) const {
    if (leadsElsewhere())
        return;
    for (const std::string& name : tryListDirectory(folder_.files()).value_or(std::vector<std::string>())) {
        try {
            if (hasExpired(name, now))
                folder_.remove(name);
        } catch (const FileError&) {
        }
    }
}

bool RecentlyDeleted::leadsElsewhere() const {
    return std::ranges::any_of(std::array{root_, folder_.files(), root_ / "info"}, [](const Path& path) {
        return itemExists(path) && !isDirectory(path, FollowLink::no);
    });
}

bool RecentlyDeleted::hasExpired(const std::string& name, Date now) const {
    const FileStatus status = fileStatus(folder_.files() / name);
    const Date arrivedAt = FileVersion::of(status).statusChangedAt();
    if (!status.isRegular() || now < arrivedAt + keptFor)
        return false;
    // A record outlives a photo that was dragged back out; a later file of that name is not what it recorded.
    const auto record = folder_.info(name);
    return record && now >= record->deletedAt + keptFor && arrivedAt <= record->deletedAt + arrivalMargin;
}

} // namespace pebblenix
