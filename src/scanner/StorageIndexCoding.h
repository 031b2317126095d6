#pragma once

#include "scanner/StorageIndex.h"

// The stored form of an index. Its dates are seconds since 2001.
namespace pebblenix {

std::string encodeStorageIndex(const StorageIndex& index);
/// Of any version. Throws `MalformedJson`.
StorageIndex decodeStorageIndex(std::string_view text);

} // namespace pebblenix
