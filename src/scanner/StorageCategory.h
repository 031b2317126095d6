#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace pebblenix {

enum class StorageCategory { apps, photos, documents, videos, music, downloads, other };

inline constexpr std::array allStorageCategories{
    StorageCategory::apps,  StorageCategory::photos,    StorageCategory::documents, StorageCategory::videos,
    StorageCategory::music, StorageCategory::downloads, StorageCategory::other};

/// The name under which the category is stored.
std::string_view rawValue(StorageCategory category);
std::optional<StorageCategory> storageCategoryNamed(std::string_view name);

} // namespace pebblenix
