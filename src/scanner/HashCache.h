#pragma once

#include "core/ScannedFile.h"

namespace pebblenix {

enum class DigestKind { head, full };

/// Remembers digests for as long as a file keeps its path, logical size and date. Usable from any thread.
class HashCache {
public:
    virtual ~HashCache() = default;

    virtual std::optional<std::string> lookup(const ScannedFile& file, DigestKind kind) = 0;
    virtual void store(const std::string& digest, const ScannedFile& file, DigestKind kind) = 0;
    /// Reports no failure.
    virtual void save() = 0;
    /// Forgets everything, on disk too. Throws `FileError` when the file stays.
    virtual void clear() = 0;
};

} // namespace pebblenix
