#include "platform/FileStatus.h"

#include "platform/ByteSum.h"
#include "platform/FileError.h"
#include "platform/FileHook.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace pebblenix {
namespace {

FileType typeOf(std::uint16_t mode) {
    switch (mode & S_IFMT) {
    case S_IFREG: return FileType::regular;
    case S_IFDIR: return FileType::directory;
    case S_IFLNK: return FileType::link;
    default: return FileType::other;
    }
}

std::int64_t nanosecondsOf(const statx_timestamp& time) {
    return addBytes(multiplyBytes(time.tv_sec, 1'000'000'000), time.tv_nsec);
}

std::optional<FileStatus> query(int folder, const char* name, int flags) {
    struct statx raw {};
    if (::statx(folder, name, flags | AT_NO_AUTOMOUNT, STATX_BASIC_STATS | STATX_BTIME | STATX_MNT_ID,
                &raw) != 0)
        return std::nullopt;
    const std::uint64_t device = makedev(raw.stx_dev_major, raw.stx_dev_minor);
    return FileStatus{
        .type = typeOf(raw.stx_mode),
        .size = static_cast<std::int64_t>(raw.stx_size),
        .allocatedSize = multiplyBytes(static_cast<std::int64_t>(raw.stx_blocks), 512),
        .modifiedAt = dateFromFileTime(raw.stx_mtime.tv_sec, raw.stx_mtime.tv_nsec),
        .modificationTime = nanosecondsOf(raw.stx_mtime),
        .statusChangeTime = nanosecondsOf(raw.stx_ctime),
        .id = {device, raw.stx_ino, (raw.stx_mask & STATX_BTIME) ? nanosecondsOf(raw.stx_btime) : 0},
        .linkCount = raw.stx_nlink,
        .owner = raw.stx_uid,
        .permissions = raw.stx_mode & 07777U,
        .mountID = (raw.stx_mask & STATX_MNT_ID) ? raw.stx_mnt_id : device,
    };
}

} // namespace

std::string FileID::text() const {
    return fmt::format("{}:{}:{}", device, inode, birthTime);
}

FileStatus fileStatus(const Path& path, FollowLink follow) {
    if (const auto status = tryFileStatus(path, follow))
        return *status;
    throw FileError(errno, path);
}

std::optional<FileStatus> tryFileStatus(const Path& path, FollowLink follow) {
    try {
        FileHook::announce(FileOperation::status, path);
    } catch (const FileError& error) {
        errno = error.code();
        return std::nullopt;
    }
    return query(AT_FDCWD, path.c_str(), follow == FollowLink::yes ? 0 : AT_SYMLINK_NOFOLLOW);
}

std::optional<FileStatus> tryFileStatusAt(int descriptor, const char* name) {
    return query(descriptor, name, AT_SYMLINK_NOFOLLOW | AT_EMPTY_PATH);
}

bool itemExists(const Path& path) {
    return tryFileStatus(path).has_value();
}

bool isDirectory(const Path& path, FollowLink follow) {
    const auto status = tryFileStatus(path, follow);
    return status && status->isDirectory();
}

} // namespace pebblenix
