#include "photo_library/LibraryFile.h"

#include <fmt/compile.h>

#include <array>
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

FileVersion FileVersion::of(const FileStatus& status) {
    return {status.id.inode, status.size, status.modifiedAt, status.statusChangeTime};
}

Date FileVersion::statusChangedAt() const {
    return dateFromFileTime(statusChangeTime / std::nano::den, statusChangeTime % std::nano::den);
}

void FileVersion::appendStamp(std::string& text) const {
    std::array<char, 80> stamp{};
    text.append(stamp.data(), fmt::format_to(stamp.data(), FMT_COMPILE("{:x}-{:x}-{:x}-{:x}"), inode, size,
                                             modifiedAt.time_since_epoch().count(), statusChangeTime));
}

std::string LibraryFile::resourceID() const {
    std::string id = std::string(name()) + '@';
    version.appendStamp(id);
    return id;
}

} // namespace pebblenix
