#pragma once

#include "photos_core/EnumNames.h"
#include "photos_core/PhotoAssetInfo.h"

// Decoders throw as `decodeJson` expects.
namespace pebblenix {

inline constexpr EnumNames<ResourceKind, 5> resourceKindNames{
    {"photo", "video", "pairedVideo", "raw", "sidecar"}};

/// A row without keys, since assets are stored by the ten thousand.
Json encodePhotoAsset(const PhotoAssetInfo& asset);
PhotoAssetInfo decodePhotoAsset(const Json& json);

Json encodeAssetIDs(const std::vector<PhotoAssetID>& ids);
std::vector<PhotoAssetID> decodeAssetIDs(const Json& json);

/// Throws `MalformedJson` for anything but an integer that is not negative.
std::int64_t jsonCount(const Json& json);

} // namespace pebblenix
