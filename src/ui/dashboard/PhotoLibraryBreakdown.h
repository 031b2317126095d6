#pragma once

#include "photos_core/LibraryAnalyzer.h"

#include <array>

namespace pebblenix {

/// The photo library by kind of item, as the dashboard's card lists it.
struct PhotoLibraryBreakdown {
    struct Row {
        std::string_view id;
        std::string_view title;
        std::int64_t count = 0;
        std::int64_t bytes = 0;
    };

    explicit PhotoLibraryBreakdown(const LibrarySummary& summary);

    /// Photos, videos and screenshots, also where there are none.
    std::array<Row, 3> rows;
    std::int64_t totalCount;
    std::int64_t totalBytes;
};

} // namespace pebblenix
