#pragma once

#include "photos_core/PhotoAssetInfo.h"

namespace pebblenix {

/// Names the copies of one job, such as "2026/03/20260309-140501_IMG_0001.HEIC". The names are valid on
/// exFAT and SMB and unique without regard to case.
class BackupNames {
public:
    /// A path below the backup folder for each resource of `asset`. Where a name is taken, they are all
    /// numbered alike, so that a Live Photo's files still belong together.
    std::vector<std::string> assign(const PhotoAssetInfo& asset);

    /// `relativePath` as the copy of this number, counted from 1: "…/20260309-140501(2)_IMG_0001.HEIC".
    static std::string numbered(std::string_view relativePath, std::int64_t number);
    /// The same for all names that a volume which ignores case takes for one.
    static std::string caseless(std::string_view name);

private:
    /// The last number given, by caseless path.
    std::unordered_map<std::string, std::int64_t> lastNumbers_;
};

} // namespace pebblenix
