#pragma once

#include "photos_core/PhotoAssetID.h"

#include <cstdint>
#include <optional>
#include <stop_token>
#include <vector>

namespace pebblenix {

/// An upright picture.
struct ThumbnailImage {
    int width = 0;
    int height = 0;
    /// Row after row without padding, each pixel 0xAARRGGBB and not premultiplied.
    std::vector<std::uint32_t> pixels;
};

class ThumbnailProviding {
public:
    virtual ~ThumbnailProviding() = default;
    /// The asset's picture, fitting a square of `maxPixel`; nothing when there is none, or after a stop.
    /// Blocks, never throws, and may be called from many threads at once.
    virtual std::optional<ThumbnailImage> thumbnail(const PhotoAssetID& id, int maxPixel,
                                                    const std::stop_token& stop) const = 0;
};

class NoThumbnails final : public ThumbnailProviding {
public:
    std::optional<ThumbnailImage> thumbnail(const PhotoAssetID&, int, const std::stop_token&) const override {
        return std::nullopt;
    }
};

} // namespace pebblenix
