#pragma once

#include "photos_core/PhotoGroup.h"

namespace pebblenix {

/// Names one state of the library, in bytes that only the library reads.
using ChangeToken = std::string;

struct PhotoLibraryChanges {
    /// Inserted or updated.
    PhotoAssetIDSet upserted;
    PhotoAssetIDSet deleted;
    /// Names the state after these changes.
    std::optional<ChangeToken> token;

    /// The untouched assets of `previous` in their order, then those of `fetched` that are not deleted.
    std::vector<PhotoAssetInfo> apply(std::vector<PhotoAssetInfo> previous,
                                      std::vector<PhotoAssetInfo> fetched) const;
    /// `groups` without those that have an upserted member.
    std::vector<SimilarGroup> prune(std::vector<SimilarGroup> groups) const;
};

} // namespace pebblenix
