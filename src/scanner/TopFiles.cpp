#include "scanner/TopFiles.h"

#include <algorithm>

namespace pebblenix {
namespace {

/// The buffer is sorted only when it holds this many times the limit, and at least the minimum.
constexpr std::size_t compactionFactor = 4;
constexpr std::size_t compactionMinimum = 64;

} // namespace

void TopFiles::add(ScannedFile file) {
    if (file.isHardLinkDuplicate)
        return;
    buffer_.push_back(std::move(file));
    if (buffer_.size() >= compactionMinimum && buffer_.size() / compactionFactor >= limit_)
        compact();
}

std::vector<ScannedFile> TopFiles::result() && {
    compact();
    return std::move(buffer_);
}

void TopFiles::compact() {
    std::ranges::stable_sort(buffer_, std::greater(), &ScannedFile::allocatedSize);
    buffer_.resize(std::min(buffer_.size(), limit_));
}

} // namespace pebblenix
