#pragma once

#include "photos_core/PhotoAssetID.h"
#include "platform/Date.h"

#include <vector>

namespace pebblenix {

enum class MediaKind { photo, video, other };

/// `pairedVideo` is the clip of a Live Photo.
enum class ResourceKind { photo, video, pairedVideo, raw, sidecar };

/// One of the files that make up an asset.
struct PhotoResourceInfo {
    /// Unique within its asset; changes when the file is edited or replaced.
    std::string id;
    ResourceKind kind = ResourceKind::photo;
    std::string originalFilename;
    std::optional<std::int64_t> estimatedBytes;

    bool operator==(const PhotoResourceInfo&) const = default;
};

struct PhotoAssetInfo {
    PhotoAssetID id;
    MediaKind mediaKind = MediaKind::photo;
    bool isScreenshot = false;
    bool isLivePhoto = false;
    /// Of the upright picture; 0 when unknown.
    int pixelWidth = 0;
    int pixelHeight = 0;
    /// A video's length in seconds; 0 for a photo and when unknown.
    double duration = 0;
    std::optional<Date> creationDate;
    /// The picture names no capture date, so its file's stands in. Unrelated files often share that.
    bool isDatedByFile = false;
    bool isFavorite = false;
    std::vector<PhotoResourceInfo> resources;
    /// Changes when any of the resources does.
    std::optional<Date> modificationDate;

    /// The sum of the known resource sizes.
    std::int64_t estimatedBytes() const;
    bool hasUnknownSize() const;

    bool operator==(const PhotoAssetInfo&) const = default;
};

/// Points into the list of assets that it was made from.
using PhotoAssetLookup = PhotoAssetMap<const PhotoAssetInfo*>;

/// Where an id occurs twice, the first asset wins.
PhotoAssetLookup pointersByID(const std::vector<PhotoAssetInfo>& assets);
/// The first asset of each id, in order; valid while `assets` is.
std::vector<const PhotoAssetInfo*> withoutRepeatedIDs(const std::vector<PhotoAssetInfo>& assets);

} // namespace pebblenix
