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

/// The same known by its name alone, in a folder that reports its files together.
struct FolderFile {
    std::string name;
    std::int64_t logicalSize = 0;
    std::int64_t allocatedSize = 0;
    std::optional<Date> modifiedAt;
    bool isHardLinkDuplicate = false;

    bool operator==(const FolderFile&) const = default;
};

} // namespace pebblenix
