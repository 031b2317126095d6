#pragma once

#include "platform/Date.h"
#include "platform/Path.h"

#include <optional>

namespace pebblenix {

enum class FileType { regular, directory, link, other };
enum class FollowLink { no, yes };

/// Tells one file from all others, whatever names it has.
struct FileID {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    /// In nanoseconds; 0 where the file system keeps none. Inode numbers are reused at once.
    std::int64_t birthTime = 0;

    std::string text() const;
    auto operator<=>(const FileID&) const = default;
};

struct FileStatus {
    FileType type = FileType::other;
    std::int64_t size = 0;
    std::int64_t allocatedSize = 0;
    Date modifiedAt;
    /// The unrounded times of the last change of content and of status, in nanoseconds since 1970.
    std::int64_t modificationTime = 0;
    std::int64_t statusChangeTime = 0;
    FileID id;
    std::uint32_t linkCount = 0;
    std::uint32_t owner = 0;
    std::uint32_t permissions = 0;
    /// Differs between two mounts even when they share a device, as bind mounts do.
    std::uint64_t mountID = 0;

    bool isRegular() const { return type == FileType::regular; }
    bool isDirectory() const { return type == FileType::directory; }
    bool isLink() const { return type == FileType::link; }
};

/// Throws `FileError`.
FileStatus fileStatus(const Path& path, FollowLink follow = FollowLink::no);
/// Nothing when the status cannot be read; `errno` then says why.
std::optional<FileStatus> tryFileStatus(const Path& path, FollowLink follow = FollowLink::no);
/// Of the entry `name` of an open folder, never following a link; of the descriptor itself for "".
std::optional<FileStatus> tryFileStatusAt(int descriptor, const char* name);

/// True also for a dangling link.
bool itemExists(const Path& path);
bool isDirectory(const Path& path, FollowLink follow);

} // namespace pebblenix

template <>
struct std::hash<pebblenix::FileID> {
    std::size_t operator()(const pebblenix::FileID& id) const noexcept {
        return id.inode * 0x9E3779B97F4A7C15U ^ id.device;
    }
};
