#include "platform/StoredFileLock.h"

#include "platform/FileError.h"
#include "platform/FileSystem.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>

namespace pebblenix {

StoredFileLock::StoredFileLock(const Path& storedFile) {
    const Path lockFile = storedFile.parent() / ("." + std::string(storedFile.name()) + ".lock");
    createDirectories(storedFile.parent());
    descriptor_ = Descriptor(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!descriptor_)
        throw FileError(errno, lockFile);
    while (::flock(descriptor_.get(), LOCK_EX) != 0)
        if (errno != EINTR)
            throw FileError(errno, lockFile);
}

std::optional<StoredFileVersion> StoredFileVersion::of(const Path& storedFile) {
    const auto status = tryFileStatus(storedFile, FollowLink::yes);
    if (!status)
        return std::nullopt;
    return StoredFileVersion{.id = status->id,
                             .modificationTime = status->modificationTime,
                             .statusChangeTime = status->statusChangeTime,
                             .size = status->size};
}

} // namespace pebblenix
