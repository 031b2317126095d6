#include "scanner/StorageCategory.h"

namespace pebblenix {

std::string_view rawValue(StorageCategory category) {
    static constexpr std::array<std::string_view, allStorageCategories.size()> names{
        "apps", "photos", "documents", "videos", "music", "downloads", "other"};
    return names[static_cast<std::size_t>(category)];
}

std::optional<StorageCategory> storageCategoryNamed(std::string_view name) {
    for (const StorageCategory category : allStorageCategories) {
        if (rawValue(category) == name)
            return category;
    }
    return std::nullopt;
}

} // namespace pebblenix
