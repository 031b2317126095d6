#pragma once

#include "platform/Places.h"
#include "scanner/StorageIndex.h"

namespace pebblenix {

/// The file that keeps a storage index between runs.
struct StorageIndexStore {
    Path fileURL;

    static StorageIndexStore standard(const Places& places) {
        return {.fileURL = places.supportFolder() / "storage-index.json"};
    }

    /// Nothing when the file is missing, unreadable, damaged or of another version.
    std::optional<StorageIndex> load() const;
    /// Throws `FileError`, leaving the earlier file as it was.
    void save(const StorageIndex& index) const;
    /// A missing file is fine. Throws `FileError`.
    void remove() const;
};

} // namespace pebblenix
