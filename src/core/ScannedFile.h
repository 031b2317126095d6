#pragma once

#include "platform/Date.h"
#include "platform/Path.h"

namespace pebblenix {

/// One regular file as a scan met it.
struct ScannedFile {
    Path url;
    std::int64_t logicalSize = 0;
    std::int64_t allocatedSize = 0;
    std::optional<Date> modifiedAt;
    /// A further name of a file that the same scan already counted.
    bool isHardLinkDuplicate = false;

    Path parent() const { return url.parent(); }
    bool operator==(const ScannedFile&) const = default;
};

} // namespace pebblenix
