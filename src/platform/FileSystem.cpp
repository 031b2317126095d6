#include "platform/FileSystem.h"

#include "platform/File.h"
#include "platform/FileHook.h"
#include "platform/HeldItem.h"
#include "platform/Uuid.h"

#include <array>
#include <climits>
#include <cstdio>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace pebblenix {

std::optional<Path> resolvePath(const Path& path) {
    std::array<char, PATH_MAX> resolved;
    if (!::realpath(path.c_str(), resolved.data()))
        return std::nullopt;
    return Path(resolved.data());
}

Path resolvedOrSame(const Path& path) {
    return resolvePath(path).value_or(path);
}

Descriptor openDirectory(const Path& path, FollowLink follow) {
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (follow == FollowLink::yes ? 0 : O_NOFOLLOW);
    Descriptor folder(::open(path.c_str(), flags));
    if (!folder)
        throw FileError(errno, path);
    return folder;
}

std::vector<std::string> listDirectory(const Path& path) {
    return listDirectory(openDirectory(path, FollowLink::yes), path);
}

std::vector<std::string> listDirectory(const Descriptor& folder, const Path& pathForErrors) {
    std::vector<std::string> names;
    alignas(dirent64) std::array<char, 32768> buffer;
    while (const ssize_t size = ::getdents64(folder.get(), buffer.data(), buffer.size())) {
        if (size < 0)
            throw FileError(errno, pathForErrors);
        for (ssize_t offset = 0; offset < size;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer.data() + offset);
            if (const std::string_view name = entry->d_name; name != "." && name != "..")
                names.emplace_back(name);
            offset += entry->d_reclen;
        }
    }
    return names;
}

std::optional<std::vector<std::string>> tryListDirectory(const Path& path) {
    try {
        return listDirectory(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void createDirectories(const Path& path, std::uint32_t permissions) {
    if (isDirectory(path, FollowLink::yes))
        return;
    if (path.parent() != path)
        createDirectories(path.parent(), permissions);
    FileHook::announce(FileOperation::makeFolder, path);
    if (::mkdir(path.c_str(), permissions) == 0)
        return;
    const int code = errno;
    if (!isDirectory(path, FollowLink::yes))
        throw FileError(code == EEXIST ? ENOTDIR : code, path);
}

void syncDirectory(const Path& path) {
    const Descriptor folder = openDirectory(path, FollowLink::yes);
    FileHook::announce(FileOperation::sync, path);
    if (::fsync(folder.get()) != 0 && errno != EINVAL)
        throw FileError(errno, path);
}

std::string readFile(const Path& path, std::int64_t limit) {
    File file = File::openForReading(path);
    // Files under /proc state no size, so the stated size is only where reading starts.
    std::string content;
    for (std::int64_t expected = file.status().size; expected <= limit;) {
        const std::size_t filled = content.size();
        content.resize(static_cast<std::size_t>(expected) + 1);
        const std::size_t total = filled + file.read(std::span(content).subspan(filled));
        if (total < content.size()) {
            content.resize(total);
            return content;
        }
        expected = expected == limit ? limit + 1 : std::min(limit, expected * 2 + 4096);
    }
    throw FileError(EFBIG, path);
}

void writeFileAtomically(const Path& path, std::string_view content) {
    const Path aside = path.parent() / ("." + Uuid::random().text() + ".tmp");
    File file = File::create(aside, 0600);
    try {
        file.write(content);
        // The volume's own stamp may be coarse or come from another machine's clock.
        file.setModificationDate(currentDate());
        file.sync();
        FileHook::announce(FileOperation::move, path);
        if (::rename(aside.c_str(), path.c_str()) != 0)
            throw FileError(errno, path);
    } catch (const FileError&) {
        ::unlink(aside.c_str());
        throw;
    }
}

void moveItem(const Path& from, const Path& to) {
    HeldItem::inOwnFolder(from).moveTo(HeldItem::inOwnFolder(to));
}

} // namespace pebblenix
