#pragma once

#include "core/ScannedFile.h"

#include <set>

namespace pebblenix {

struct LargeFileQuery {
    /// The smallest allocated size that passes.
    std::int64_t minBytes = 0;
    /// When set, only files known to be strictly older pass.
    std::optional<Date> modifiedBefore;
    /// Without the dot, in any letter case. None means any kind of file.
    std::set<std::string> extensions;
    std::optional<std::size_t> limit;

    /// The files that pass, largest first; never a hard-link duplicate.
    std::vector<ScannedFile> apply(const std::vector<ScannedFile>& files) const;
};

} // namespace pebblenix
