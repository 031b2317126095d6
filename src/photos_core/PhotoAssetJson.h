#pragma once

#include "photos_core/PhotoAssetInfo.h"
#include "platform/StoredJson.h"

// The compact form in which assets are stored by the ten thousand. Decoders throw as `decodeJson` expects.
namespace pebblenix {

Json encodePhotoAsset(const PhotoAssetInfo& asset);
PhotoAssetInfo decodePhotoAsset(const Json& json);

} // namespace pebblenix
