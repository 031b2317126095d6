#pragma once

#include "scanner/StorageIndex.h"

namespace pebblenix {

/// Brings an index up to date by reading only what changed.
struct StorageIndexUpdater {
    static constexpr std::size_t maxChangedFolders = 20'000;

    /// The index with new `folders` and `updatedAt`; the caller stamps the position. Nothing when more than
    /// `maxChangedFolders` changed inside the roots. Throws `Cancelled`.
    static std::optional<StorageIndex> update(StorageIndex index, const FileChanges& changes, Date now,
                                              const std::stop_token& stop = {});
};

} // namespace pebblenix
