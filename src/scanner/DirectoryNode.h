#pragma once

#include "platform/Path.h"

#include <cstdint>

namespace pebblenix {

/// A folder with the totals of all below it, or the remainder that stands for its smaller siblings.
struct DirectoryNode {
    /// A remainder has its parent's.
    Path url;
    /// Empty for a remainder.
    std::string name;
    std::int64_t totalBytes = 0;
    std::int64_t fileCount = 0;
    /// Largest first, then at most one remainder.
    std::vector<DirectoryNode> children;
    /// How many folders a remainder stands for; 0 for a folder.
    std::int64_t remainderCount = 0;

    bool isRemainder() const { return remainderCount > 0; }
    std::string id() const { return isRemainder() ? url.string() + "/" : url.string(); }

    bool operator==(const DirectoryNode&) const = default;
};

} // namespace pebblenix
