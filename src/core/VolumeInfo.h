#pragma once

#include "platform/Path.h"

#include <cstdint>
#include <optional>

namespace pebblenix {

enum class UsageLevel { normal, warning, critical };

struct VolumeInfo {
    std::string name;
    /// The mount point, which identifies the volume.
    Path url;
    std::int64_t totalBytes = 0;
    std::int64_t availableBytes = 0;
    std::optional<std::int64_t> availableForImportantUsageBytes;
    bool isInternal = false;

    /// Never negative.
    std::int64_t usedBytes() const;
    /// A warning from 85 % used, critical from 95 %.
    UsageLevel usageLevel() const;

    bool operator==(const VolumeInfo&) const = default;
};

class VolumeProviding {
public:
    virtual ~VolumeProviding() = default;
    /// May throw. Callable from any thread.
    virtual std::vector<VolumeInfo> volumes() const = 0;
};

/// The mounted volumes. Never throws; a volume that cannot be measured is left out.
class SystemVolumeProvider final : public VolumeProviding {
public:
    std::vector<VolumeInfo> volumes() const override;
};

/// The one of `volumes` on which `path` lies, links resolved.
std::optional<VolumeInfo> volumeHolding(const Path& path, const std::vector<VolumeInfo>& volumes);

} // namespace pebblenix
