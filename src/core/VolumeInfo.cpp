#include "core/VolumeInfo.h"

#include "platform/FileSystem.h"
#include "platform/Mounts.h"

#include <algorithm>

namespace pebblenix {
namespace {

/// The least whole number that is at least `percent` of `total`, without a product that could overflow.
std::int64_t share(std::int64_t total, std::int64_t percent) {
    return total / 100 * percent + (total % 100 * percent + 99) / 100;
}

std::string nameOf(const MountedVolume& volume) {
    if (!volume.label.empty())
        return volume.label;
    // The start-up volume seldom has a label here, and a lone slash reads like a mistake.
    return volume.point == Path("/") ? "시스템 디스크" : std::string(volume.point.name());
}

} // namespace

std::int64_t VolumeInfo::usedBytes() const {
    return totalBytes > availableBytes ? totalBytes - std::max<std::int64_t>(availableBytes, 0) : 0;
}

UsageLevel VolumeInfo::usageLevel() const {
    if (totalBytes < 1 || usedBytes() < share(totalBytes, 85))
        return UsageLevel::normal;
    return usedBytes() < share(totalBytes, 95) ? UsageLevel::warning : UsageLevel::critical;
}

std::vector<VolumeInfo> SystemVolumeProvider::volumes() const {
    std::vector<VolumeInfo> volumes;
    for (const MountedVolume& volume : mountedVolumes())
        if (volume.space.total >= 1)
            volumes.push_back({.name = nameOf(volume),
                               .url = volume.point,
                               .totalBytes = volume.space.total,
                               .availableBytes = volume.space.available,
                               .isInternal = volume.isInternal});
    return volumes;
}

std::optional<VolumeInfo> volumeHolding(const Path& path, const std::vector<VolumeInfo>& volumes) {
    const Path resolved = resolvedOrSame(path);
    std::optional<VolumeInfo> innermost;
    for (const VolumeInfo& volume : volumes)
        if (resolved.liesIn(volume.url) && (!innermost || volume.url.liesBelow(innermost->url)))
            innermost = volume;
    return innermost;
}

} // namespace pebblenix
