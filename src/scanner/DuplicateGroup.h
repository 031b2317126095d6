#pragma once

#include "core/ScannedFile.h"

namespace pebblenix {

/// Distinct files with identical content.
struct DuplicateGroup {
    /// The digest of the content.
    std::string id;
    /// The logical size of each file.
    std::int64_t sizeBytes = 0;
    /// The first is the one proposed to stay.
    std::vector<ScannedFile> files;

    /// There must be a file.
    const ScannedFile& keeper() const { return files.front(); }
    /// The allocated bytes of all files but the first.
    std::int64_t reclaimableBytes() const;

    bool operator==(const DuplicateGroup&) const = default;
};

/// The oldest file first and those without a date last; then the shorter path, then the earlier one.
bool keeperOrder(const ScannedFile& a, const ScannedFile& b);
/// The group that frees more first, then by id.
bool groupOrder(const DuplicateGroup& a, const DuplicateGroup& b);

} // namespace pebblenix
