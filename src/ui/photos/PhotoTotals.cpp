#include "ui/photos/PhotoTotals.h"

#include "platform/ByteSum.h"
#include "platform/Format.h"

#include <fmt/format.h>

namespace pebblenix {

PhotoTotals PhotoTotals::of(const std::vector<PhotoAssetInfo>& assets) {
    PhotoTotals totals;
    for (const PhotoAssetInfo& asset : assets)
        totals.add(asset);
    return totals;
}

void PhotoTotals::add(const PhotoAssetInfo& asset) {
    ++count;
    bytes = addBytes(bytes, asset.estimatedBytes());
    if (asset.hasUnknownSize())
        ++unknownSizeCount;
}

std::string estimatedSizeText(std::int64_t bytes, std::int64_t unknownSizeCount) {
    std::string text = fmt::format("약 {} (추정)", formatBytes(bytes));
    if (unknownSizeCount > 0)
        text += fmt::format(" · 크기 미확인 {}개", formatCount(unknownSizeCount));
    return text;
}

} // namespace pebblenix
