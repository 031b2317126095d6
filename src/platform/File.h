#pragma once

#include "platform/Descriptor.h"
#include "platform/FileStatus.h"

#include <span>

#include <fcntl.h>

namespace pebblenix {

/// An open regular file. Every failure is a `FileError`.
class File {
public:
    /// Refuses all but regular files, so that a FIFO or a device never hangs its reader.
    static File openForReading(const Path& path, FollowLink follow = FollowLink::yes);
    /// Fails when anything stands at `path`, a link included.
    static File create(const Path& path, std::uint32_t permissions = 0666);
    /// Creates the entry `name` of an open folder, which `path` names for hooks and errors.
    static File createIn(int folder, const std::string& name, const Path& path, std::uint32_t permissions);
    /// Creates the file when it is missing; follows no link.
    static File openForAppending(const Path& path);

    /// Fills `buffer`; gives less only at the end of the file.
    std::size_t read(std::span<char> buffer);
    /// Like `read`, from `offset` and without moving the position.
    std::size_t readAt(std::int64_t offset, std::span<char> buffer) const;
    void write(std::string_view bytes);
    void sync();
    /// After a sync, makes the next reads come from the disk rather than from memory, where the system can.
    void dropCachedContent();
    /// False where the volume does not let its dates be set.
    bool setModificationDate(Date date);
    FileStatus status() const;

    const Path& path() const { return path_; }
    int descriptor() const { return descriptor_.get(); }

private:
    File(const Path& path, int flags, std::uint32_t permissions)
        : File(AT_FDCWD, path.c_str(), path, flags, permissions) {}
    File(int folder, const char* name, const Path& path, int flags, std::uint32_t permissions);

    Path path_;
    Descriptor descriptor_;
    std::int64_t position_ = 0;
};

} // namespace pebblenix
