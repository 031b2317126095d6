#pragma once

#include "platform/Places.h"
#include "scanner/StorageIndex.h"

namespace pebblenix {

/// The file that keeps a storage index between runs.
struct StorageIndexStore {
    Path fileURL;
    /// A folder takes some 250 bytes with its path, so this holds a million folders: several times those of
    /// a large home, and far more than the index of a scan that fits in memory comfortably.
    std::int64_t largestFile = std::int64_t{256} << 20;

    static StorageIndexStore standard(const Places& places) {
        return {.fileURL = places.supportFolder() / "storage-index.json"};
    }

    /// Nothing when the file is missing, unreadable, damaged or of another version.
    std::optional<StorageIndex> load() const;
    /// Throws `FileError`, leaving the earlier file as it was; EFBIG for an index larger than `load` reads,
    /// which would only fill the disk and be refused at every start.
    void save(const StorageIndex& index) const;
    /// A missing file is fine. Throws `FileError`.
    void remove() const;
};

} // namespace pebblenix
