#pragma once

#include "photos_core/PhotoGroup.h"

namespace pebblenix::DuplicateGrouper {

/// Groups the assets that agree in media kind, pixel size, duration, capture date and resource sizes. An
/// asset of which any of these is unknown is in no group. Reads no file.
std::vector<DuplicatePhotoGroup> groups(const std::vector<PhotoAssetInfo>& assets);

} // namespace pebblenix::DuplicateGrouper
