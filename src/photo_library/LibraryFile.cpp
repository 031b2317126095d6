#include "photo_library/LibraryFile.h"

#include <fmt/compile.h>

#include <unordered_map>

namespace pebblenix {
namespace {

std::unordered_map<std::string_view, FileRole> rolesByExtension() {
    std::unordered_map<std::string_view, FileRole> roles;
    const auto add = [&](FileRole role, std::initializer_list<std::string_view> extensions) {
        for (const std::string_view extension : extensions)
            roles.emplace(extension, role);
    };
    add(FileRole::cameraImage, {"jpg", "jpeg", "heic", "heif"});
    add(FileRole::otherImage, {"png", "webp", "tif", "tiff", "gif"});
    add(FileRole::raw, {"dng", "cr2", "cr3", "nef", "nrw", "arw", "raf", "orf", "rw2", "pef", "srw"});
    add(FileRole::video, {"mov", "mp4", "m4v"});
    add(FileRole::sidecar, {"xmp", "aae"});
    return roles;
}

std::string_view nameOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

std::string_view withoutExtension(std::string_view path) {
    return path.substr(0, path.rfind('.'));
}

} // namespace

std::optional<FileRole> roleOf(std::string_view name) {
    static const auto roles = rolesByExtension();
    const auto found = roles.find(extensionOf(name));
    if (found == roles.end() || name.starts_with('.'))
        return std::nullopt;
    return found->second;
}

std::string_view familyOf(std::string_view path) {
    const std::string_view stem = withoutExtension(path);
    const bool namesItsOwner = roleOf(nameOf(path)) == FileRole::sidecar && roleOf(nameOf(stem));
    return namesItsOwner ? withoutExtension(stem) : stem;
}

std::string stampOf(const FileStatus& status) {
    // No program can set the time of a status change. The device is left out: a reboot may renumber it.
    return fmt::format(FMT_COMPILE("{:x}-{:x}-{:x}-{:x}"), status.id.inode, status.size,
                       status.modificationTime, status.statusChangeTime);
}

std::string LibraryFile::resourceID() const {
    return fmt::format("{}@{}", name(), stampOf(status));
}

} // namespace pebblenix
