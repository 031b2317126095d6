#pragma once

#include "platform/Descriptor.h"
#include "platform/FileStatus.h"

namespace pebblenix {

/// Orders the read, change and write of one stored file among all threads and processes that take it, so
/// that no change is lost. The lock is an advisory lock on a file of its own beside the stored one, since
/// an atomic write gives the stored file a new inode. Makes the folder; throws `FileError`.
class StoredFileLock {
public:
    explicit StoredFileLock(const Path& storedFile);

private:
    Descriptor descriptor_;
};

/// Tells whether a stored file changed since it was read: a write replaces the file, so its identity and
/// its times change, also within one tick of the clock.
struct StoredFileVersion {
    FileID id;
    std::int64_t modificationTime = 0;
    std::int64_t statusChangeTime = 0;
    std::int64_t size = 0;

    /// Nothing when there is no file.
    static std::optional<StoredFileVersion> of(const Path& storedFile);

    bool operator==(const StoredFileVersion&) const = default;
};

} // namespace pebblenix
