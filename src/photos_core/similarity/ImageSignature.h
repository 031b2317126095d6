#pragma once

#include "photos_core/ThumbnailProviding.h"

#include <array>
#include <bit>

namespace pebblenix {

/// What a picture looks like, whatever its size, compression and exposure.
struct ImageSignature {
    /// A perceptual hash; 0 for a picture with too little structure to be told from others.
    std::uint64_t hash = 0;
    /// Red, green and blue.
    std::array<std::uint8_t, 3> averageColor{};

    /// Transparency is flattened on white. Nothing for an image without pixels.
    static std::optional<ImageSignature> of(const ThumbnailImage& image);

    bool isFeatureless() const { return hash == 0; }
    /// From 0 to 64; unrelated pictures lie around 32.
    int distance(const ImageSignature& other) const { return std::popcount(hash ^ other.hash); }
    /// In the channel that differs most.
    int colorDifference(const ImageSignature& other) const;

    bool operator==(const ImageSignature&) const = default;
};

} // namespace pebblenix
