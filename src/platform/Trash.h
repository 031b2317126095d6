#pragma once

#include "platform/Places.h"
#include "platform/TrashFolder.h"

#include <unordered_map>

namespace pebblenix {

/// The folder at the top of the photo library that holds deleted photos, in the Trash's layout.
inline constexpr std::string_view recentlyDeletedFolderName = "최근 삭제된 항목";

/// One user's Trash: the folder in their home and those on other volumes. Usable from any thread.
class Trash {
public:
    explicit Trash(const Places& places) : home_(places.trashRoot().parent()) {}

    TrashFolder homeFolder() const { return TrashFolder(home_); }

    /// Moves `item` into the Trash of its own volume and returns its path there. Throws `FileError`;
    /// where no Trash can be had, the item stays.
    Path put(const HeldItem& item) const;
    /// `put` of an item held through its own folder.
    Path put(const Path& item) const { return put(HeldItem::inOwnFolder(item)); }

    /// The usable Trash folder of this user in which `entry` really and directly lies, links resolved.
    std::optional<TrashFolder> folderHolding(const Path& entry) const;

    /// Whether `path` is or lies in a Trash folder of any user, or among the recently deleted photos.
    bool contains(const Path& path) const;

private:
    Path home_;
};

/// Whether files lie in a Trash, asked once for each of their folders: asking resolves links, which for a
/// list of many files in few folders would be most of the work. For one thread.
class TrashedFolders {
public:
    explicit TrashedFolders(Trash trash) : trash_(std::move(trash)) {}

    /// Whether the folder of `file` is or lies in a Trash folder, or among the recently deleted photos.
    bool hold(const Path& file) {
        const auto [known, isNew] = folders_.try_emplace(file.parent());
        if (isNew)
            known->second = trash_.contains(known->first);
        return known->second;
    }

private:
    Trash trash_;
    std::unordered_map<Path, bool> folders_;
};

} // namespace pebblenix
