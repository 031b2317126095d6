#pragma once

#include "platform/Path.h"

#include <cstdint>
#include <stop_token>

namespace pebblenix {

struct MeasuredSize {
    std::int64_t bytes = 0;
    /// False when something could not be read or the walk was stopped: `bytes` is then a lower bound.
    bool isComplete = true;
};

/// The space that the files below `folder` take, a file with several names counted once. The folder is
/// reached from `root`, in which it lies, with the links of `root` resolved and no link below it followed: a
/// folder on the way, or the folder itself, that became a link measures nothing. Never fails.
MeasuredSize allocatedBytes(const Path& root, const Path& folder, const std::stop_token& stop = {});
/// The same from the folder's parent: only a link in the folder's own place is not followed.
MeasuredSize allocatedBytes(const Path& folder, const std::stop_token& stop = {});

/// The names of all entries in byte order; none when the folder cannot be listed.
std::vector<std::string> sortedEntryNames(const Path& folder);

} // namespace pebblenix
