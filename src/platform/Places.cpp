#include "platform/Places.h"

#include "platform/FileSystem.h"
#include "platform/Text.h"

#include <algorithm>
#include <cstdlib>

#include <pwd.h>

namespace pebblenix {
namespace {

std::optional<Path> absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value == '/' ? std::optional(Path(value).standardized()) : std::nullopt;
}

std::vector<Path> sharedDataFolders() {
    const char* value = std::getenv("XDG_DATA_DIRS");
    std::vector<Path> folders;
    for (const std::string_view folder : split(value && *value ? value : "/usr/local/share:/usr/share", ':'))
        if (folder.starts_with('/'))
            folders.emplace_back(std::string(folder));
    return folders;
}

/// The desktop keeps its user folders in a file of lines like XDG_PICTURES_DIR="$HOME/사진".
std::optional<Path> configuredPictures(const Places& places) try {
    constexpr std::string_view key = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view homeVariable = "$HOME/";
    const std::string settings = readFile(places.configHome / "user-dirs.dirs", 1 << 16);
    for (std::string_view line : split(settings, '\n')) {
        if (!line.starts_with(key))
            continue;
        line.remove_prefix(key.size());
        line = line.substr(0, line.rfind('"'));
        if (line.starts_with(homeVariable))
            return (places.home / line.substr(homeVariable.size())).standardized();
        if (line.starts_with('/'))
            return Path(std::string(line)).standardized();
    }
    return std::nullopt;
} catch (const FileError&) {
    return std::nullopt;
}

} // namespace

Places Places::fromEnvironment() {
    Places places = under(realHomeDirectory());
    places.dataHome = absoluteVariable("XDG_DATA_HOME").value_or(places.dataHome);
    places.configHome = absoluteVariable("XDG_CONFIG_HOME").value_or(places.configHome);
    places.stateHome = absoluteVariable("XDG_STATE_HOME").value_or(places.stateHome);
    places.cacheHome = absoluteVariable("XDG_CACHE_HOME").value_or(places.cacheHome);
    places.sharedData = sharedDataFolders();

    auto pictures = absoluteVariable("XDG_PICTURES_DIR");
    if (!pictures)
        pictures = configuredPictures(places);
    // A user folder set to the home folder itself is the desktop's way of saying that there is none.
    if (pictures && !places.home.liesIn(*pictures))
        places.pictures = *pictures;
    return places;
}

Places Places::under(const Path& home) {
    return {
        .home = home,
        .dataHome = home / ".local/share",
        .configHome = home / ".config",
        .stateHome = home / ".local/state",
        .cacheHome = home / ".cache",
        .pictures = home / "Pictures",
        .applications = Path("/Applications"),
    };
}

std::optional<Path> Places::disposableCaches() const {
    const Path caches = resolvedOrSame(cacheHome);
    std::vector<Path> live = libraryFolders();
    live.push_back(home);
    if (std::ranges::any_of(live, [&](const Path& folder) { return resolvedOrSame(folder).liesIn(caches); }))
        return std::nullopt;
    return cacheHome;
}

Path realHomeDirectory() {
    if (const auto home = absoluteVariable("HOME"))
        return *home;
    const passwd* entry = ::getpwuid(::getuid());
    return Path(entry && entry->pw_dir && *entry->pw_dir == '/' ? entry->pw_dir : "/nonexistent");
}

std::vector<Path> protectedSystemRoots() {
    std::vector<Path> roots;
    for (const char* root :
         {"/System",         "/usr",      "/bin",    "/sbin", "/Library", "/Applications", "/private/etc",
          "/private/var/db", "/etc",      "/boot",   "/dev",  "/proc",    "/sys",          "/lib",
          "/lib32",          "/lib64",    "/libx32", "/opt",  "/snap",    "/var/lib",      "/var/log",
          "/var/cache",      "/var/spool"})
        roots.emplace_back(root);
    return roots;
}

} // namespace pebblenix
