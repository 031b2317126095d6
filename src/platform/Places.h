#pragma once

#include "platform/Path.h"

#include <optional>

namespace pebblenix {

inline constexpr std::string_view ownBundleIdentifier = "app.pebblenix.Pebblenix";

/// Where things are for one user. Made once at start-up and handed down; tests make their own.
struct Places {
    Path home;
    Path dataHome;
    Path configHome;
    Path stateHome;
    /// Where programs keep what they can make again: `~/Library/Caches` of a Mac, and disposable by
    /// definition.
    Path cacheHome;
    Path pictures;
    /// The applications shared by all users. It need not exist.
    Path applications;
    /// The data folders shared by all users, which hold their desktop entries.
    std::vector<Path> sharedData;

    /// Follows `$HOME` and the XDG settings of this process.
    static Places fromEnvironment();
    /// The default layout below `home`, whatever the environment says.
    static Places under(const Path& home);

    /// Holds everything the program stores, apart from its settings.
    Path supportFolder() const { return dataHome / "Pebblenix"; }
    Path fileCleanupJournal() const { return supportFolder() / "FileCleanup"; }
    Path photoJournal() const { return supportFolder() / "Journal"; }
    Path defaultsFile() const { return configHome / "Pebblenix/defaults.json"; }
    /// The folder whose entries are the items in the user's Trash.
    Path trashRoot() const { return dataHome / "Trash/files"; }
    /// The folders where programs keep their live data, which is never offered as the user's own files.
    std::vector<Path> libraryFolders() const { return {home / "Library", configHome, dataHome, stateHome}; }
    /// The cache folder, unless it is set to be, or to hold, the home folder or one of the library folders,
    /// whose entries are anything but disposable. Links are followed.
    std::optional<Path> disposableCaches() const;
    /// What this program keeps for itself, none of which it ever offers to remove: its state, its settings
    /// and the cache that Qt keeps under its name.
    std::vector<Path> ownFolders() const {
        return {supportFolder(), configHome / "Pebblenix", cacheHome / "Pebblenix"};
    }
};

/// `$HOME` when it is absolute, else the folder in the password database.
Path realHomeDirectory();

/// The roots of the operating system, below which nothing is ever removed.
std::vector<Path> protectedSystemRoots();

} // namespace pebblenix
