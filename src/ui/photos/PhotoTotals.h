#pragma once

#include "photos_core/PhotoAssetInfo.h"

namespace pebblenix {

/// The number and the estimated size of some assets.
struct PhotoTotals {
    std::int64_t count = 0;
    std::int64_t bytes = 0;
    /// Assets with a resource of no reported size.
    std::int64_t unknownSizeCount = 0;

    static PhotoTotals of(const std::vector<PhotoAssetInfo>& assets);
    void add(const PhotoAssetInfo& asset);

    bool operator==(const PhotoTotals&) const = default;
};

/// "약 3.4MB (추정)", followed by " · 크기 미확인 2개" when some sizes are unknown.
std::string estimatedSizeText(std::int64_t bytes, std::int64_t unknownSizeCount);

} // namespace pebblenix
