#pragma once

#include "platform/JsonReader.h"
#include "scanner/StorageIndex.h"

// The stored form of an index. Its dates are seconds since 2001.
namespace pebblenix {

std::string encodeStorageIndex(const StorageIndex& index);
/// Of any version.
StorageIndex decodeStorageIndex(JsonReader& json);

} // namespace pebblenix
