#pragma once

#include "photo_library/AssetFiles.h"

namespace pebblenix {

/// Reads what the files say about themselves. An asset whose files say nothing is described all the same.
PhotoAssetInfo describeAsset(const LibraryFolder& folder, const AssetFiles& asset);

} // namespace pebblenix
