#pragma once

#include "platform/Path.h"

#include <cstdint>
#include <optional>

namespace pebblenix {

/// One line of the system's mount table.
struct Mount {
    std::string device;
    /// The folder of the file system that is mounted; not "/" for a bind mount or a subvolume.
    Path root;
    Path point;
    std::string type;
    std::string source;
};

struct VolumeSpace {
    std::int64_t total = 0;
    std::int64_t available = 0;
};

struct MountedVolume {
    /// The volume's label; empty when it has none.
    std::string label;
    Path point;
    VolumeSpace space;
    bool isInternal = false;
};

std::vector<Mount> parseMountTable(std::string_view mountInfo);
/// Leaves out pseudo file systems, the system's own partitions and further mounts of one volume; keeps "/".
std::vector<Mount> userVisibleMounts(const std::vector<Mount>& table);

/// The volumes a user would call disks. One that does not answer in a moment is left out.
std::vector<MountedVolume> mountedVolumes();

/// Of the volume that holds `path`. It can block for as long as that volume does.
std::optional<VolumeSpace> volumeSpace(const Path& path);

/// The top folder of the mount that holds the resolved path `path`. Throws `FileError`.
Path mountPointOf(const Path& path);

} // namespace pebblenix
