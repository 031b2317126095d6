#pragma once

#include "core/ScannedFile.h"
#include "scanner/StorageBreakdown.h"
#include "scanner/StorageClassifier.h"

namespace pebblenix {

/// Makes a breakdown straight from scanned files, without an index.
class StorageBreakdownBuilder {
public:
    explicit StorageBreakdownBuilder(const std::optional<Path>& downloadsRoot) : classifier_(downloadsRoot) {}

    void add(const ScannedFile& file) {
        if (!file.isHardLinkDuplicate)
            usage_[classifier_.category(file.url)] += {.bytes = file.allocatedSize, .count = 1};
    }
    void addSkipped(std::int64_t count) { skippedCount_ += count; }

    StorageBreakdown build(std::vector<Path> scopeRoots) const {
        return {.perCategory = usage_, .skippedCount = skippedCount_, .scopeRoots = std::move(scopeRoots)};
    }

private:
    StorageClassifier classifier_;
    UsageByCategory usage_;
    std::int64_t skippedCount_ = 0;
};

} // namespace pebblenix
