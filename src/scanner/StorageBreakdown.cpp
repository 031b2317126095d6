#include "scanner/StorageBreakdown.h"

#include "platform/ByteSum.h"

namespace pebblenix {

CategoryUsage& CategoryUsage::operator+=(const CategoryUsage& other) {
    bytes = addBytes(bytes, other.bytes);
    count = addBytes(count, other.count);
    return *this;
}

CategoryUsage UsageByCategory::total() const {
    CategoryUsage sum;
    for (const CategoryUsage& usage : usage_)
        sum += usage;
    return sum;
}

} // namespace pebblenix
