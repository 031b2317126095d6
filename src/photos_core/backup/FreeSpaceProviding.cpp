#include "photos_core/backup/FreeSpaceProviding.h"

#include "platform/Mounts.h"

namespace pebblenix {

std::optional<std::int64_t> SystemFreeSpace::freeBytes(const Path& folder) const {
    const std::optional<VolumeSpace> space = volumeSpace(folder);
    return space ? std::optional(space->available) : std::nullopt;
}

} // namespace pebblenix
