#pragma once

#include "platform/JsonReader.h"
#include "scanner/StorageIndex.h"

#include <limits>

// The stored form of an index. Its dates are seconds since 2001.
namespace pebblenix {

/// Nothing when the text would be longer than `limit`.
std::optional<std::string> encodeStorageIndex(const StorageIndex& index,
                                              std::size_t limit = std::numeric_limits<std::size_t>::max());
/// Of any version.
StorageIndex decodeStorageIndex(JsonReader& json);

} // namespace pebblenix
