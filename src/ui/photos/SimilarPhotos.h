#pragma once

#include "ui/photos/PhotoCatalog.h"

namespace pebblenix {

/// What a similar-photo analysis found.
struct SimilarPhotos {
    std::vector<SimilarGroup> groups;
    /// One for each group.
    std::vector<PhotoGroupRow> rows;
    /// The photos that gave no picture to compare.
    std::int64_t unavailable = 0;

    /// Keeps of `groups` the members that are in `catalog`, and the groups that then still have their
    /// keeper and another member.
    static SimilarPhotos within(const PhotoCatalog& catalog, const std::vector<SimilarGroup>& groups,
                                std::int64_t unavailable);

    bool operator==(const SimilarPhotos&) const = default;
};

} // namespace pebblenix
