#include "photo_library/RecentlyDeleted.h"

#include "photo_library/LibraryFile.h"
#include "platform/FileSystem.h"
#include "platform/Trash.h"

namespace pebblenix {
namespace {

/// Between writing a record and moving its file, with room for a record read in another time zone.
constexpr std::chrono::hours arrivalMargin{26};

} // namespace

RecentlyDeleted::RecentlyDeleted(const Path& library)
    : folder_(library / recentlyDeletedFolderName, library) {}

void RecentlyDeleted::putAll(const std::vector<HeldItem>& files) const {
    std::vector<Path> entries;
    try {
        for (const HeldItem& file : files)
            entries.push_back(folder_.put(file));
    } catch (const FileError&) {
        if (!entries.empty() && !takeBack(entries.front(), files.front()))
            return;
        for (std::size_t index = 1; index < entries.size(); ++index)
            takeBack(entries[index], files[index]);
        throw;
    }
}

bool RecentlyDeleted::takeBack(const Path& entry, const HeldItem& original) const {
    try {
        // Into the folder that it left, whatever has become of that folder's path.
        folder_.restore(entry.name(), original);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

void RecentlyDeleted::purge(Date now) const {
    std::vector<std::string> names;
    try {
        names = folder_.entries();
    } catch (const FileError&) {
        return;
    }
    for (const std::string& name : names) {
        try {
            if (const auto expired = expiredEntry(name, now))
                folder_.remove(name, *expired);
        } catch (const FileError&) {
        }
    }
}

std::optional<FileID> RecentlyDeleted::expiredEntry(const std::string& name, Date now) const {
    const FileStatus status = fileStatus(folder_.files() / name);
    const Date arrivedAt = FileVersion::of(status).statusChangedAt();
    if (!status.isRegular() || now < arrivedAt + keptFor)
        return std::nullopt;
    // A record outlives a photo that was dragged back out; a later file of that name is not what it recorded.
    const auto record = folder_.info(name);
    if (!record || now < record->deletedAt + keptFor || arrivedAt > record->deletedAt + arrivalMargin)
        return std::nullopt;
    return status.id;
}

} // namespace pebblenix
