#include "platform/File.h"

#include "platform/FileError.h"
#include "platform/FileHook.h"

#include <array>

#include <fcntl.h>
#include <sys/stat.h>

namespace pebblenix {

File::File(int folder, const char* name, const Path& path, int flags, std::uint32_t permissions)
    : path_(path) {
    FileHook::announce((flags & O_CREAT) ? FileOperation::create : FileOperation::open, path);
    // O_NONBLOCK keeps a FIFO from blocking the open; it has no effect on a regular file.
    descriptor_ = Descriptor(::openat(folder, name, flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, permissions));
    if (!descriptor_)
        throw FileError(errno, path);
    if (!status().isRegular())
        throw FileError(ENXIO, path);
}

File File::openForReading(const Path& path, FollowLink follow) {
    // Merely opening a device can set it going, so its type is also looked at beforehand.
    if (!fileStatus(path, follow).isRegular())
        throw FileError(ENXIO, path);
    return {path, O_RDONLY | (follow == FollowLink::yes ? 0 : O_NOFOLLOW), 0};
}

File File::create(const Path& path, std::uint32_t permissions) {
    return {path, O_WRONLY | O_CREAT | O_EXCL, permissions};
}

File File::createIn(int folder, const std::string& name, const Path& path, std::uint32_t permissions) {
    return {folder, name.c_str(), path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, permissions};
}

File File::openForAppending(const Path& path) {
    return {path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW, 0600};
}

std::size_t File::read(std::span<char> buffer) {
    const std::size_t count = readAt(position_, buffer);
    position_ += static_cast<std::int64_t>(count);
    return count;
}

std::size_t File::readAt(std::int64_t offset, std::span<char> buffer) const {
    FileHook::announce(FileOperation::read, path_);
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t count = ::pread(descriptor(), buffer.data() + filled, buffer.size() - filled,
                                      offset + static_cast<off_t>(filled));
        if (count == 0)
            break;
        if (count > 0)
            filled += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            throw FileError(errno, path_);
    }
    return filled;
}

void File::write(std::string_view bytes) {
    FileHook::announce(FileOperation::write, path_);
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor(), bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            throw FileError(errno, path_);
    }
}

void File::sync() {
    FileHook::announce(FileOperation::sync, path_);
    // EINVAL: the file system has nothing to sync with.
    if (::fsync(descriptor()) != 0 && errno != EINVAL)
        throw FileError(errno, path_);
}

void File::dropCachedContent() {
    ::posix_fadvise(descriptor(), 0, 0, POSIX_FADV_DONTNEED);
}

bool File::setModificationDate(Date date) {
    const auto whole = std::chrono::floor<std::chrono::seconds>(date);
    const std::array times{timespec{.tv_nsec = UTIME_OMIT},
                           timespec{whole.time_since_epoch().count(), (date - whole).count() * 1000}};
    return ::futimens(descriptor(), times.data()) == 0;
}

FileStatus File::status() const {
    if (const auto status = tryFileStatusAt(descriptor(), ""))
        return *status;
    throw FileError(errno, path_);
}

} // namespace pebblenix
