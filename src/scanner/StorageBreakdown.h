#pragma once

#include "platform/Path.h"
#include "scanner/StorageCategory.h"

#include <cstdint>

namespace pebblenix {

struct CategoryUsage {
    /// Allocated, not logical, bytes.
    std::int64_t bytes = 0;
    std::int64_t count = 0;

    /// Saturates.
    CategoryUsage& operator+=(const CategoryUsage& other);
    bool operator==(const CategoryUsage&) const = default;
};

/// The usage of every category; zero for those without files.
class UsageByCategory {
public:
    CategoryUsage& operator[](StorageCategory category) { return usage_[static_cast<std::size_t>(category)]; }
    const CategoryUsage& operator[](StorageCategory category) const {
        return usage_[static_cast<std::size_t>(category)];
    }
    CategoryUsage total() const;

    bool operator==(const UsageByCategory&) const = default;

private:
    std::array<CategoryUsage, allStorageCategories.size()> usage_;
};

struct StorageBreakdown {
    UsageByCategory perCategory;
    /// The items and roots that could not be read.
    std::int64_t skippedCount = 0;
    std::vector<Path> scopeRoots;

    std::int64_t totalBytes() const { return perCategory.total().bytes; }
    CategoryUsage usage(StorageCategory category) const { return perCategory[category]; }

    bool operator==(const StorageBreakdown&) const = default;
};

} // namespace pebblenix
