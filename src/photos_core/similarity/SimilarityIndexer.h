#pragma once

#include "photos_core/similarity/SignatureCache.h"

#include <functional>
#include <memory>

namespace pebblenix {

struct SimilarityProgress {
    std::int64_t total = 0;
    std::int64_t done = 0;
    std::int64_t unavailable = 0;

    bool operator==(const SimilarityProgress&) const = default;
};

struct SimilarityIndexResult {
    PhotoAssetMap<ImageSignature> signatures;
    /// The photos without a thumbnail, in the order given.
    std::vector<PhotoAssetID> unavailable;
    bool cancelled = false;
};

struct SimilarityIndexer {
    using Progress = std::function<void(const SimilarityProgress&)>;

    std::shared_ptr<const ThumbnailProviding> thumbnails;
    std::shared_ptr<SignatureCache> cache;
    int concurrency = 4;
    int thumbnailPixels = 64;

    /// Gives each photo of `assets` its signature, from the cache where it can, and saves the cache along
    /// the way and at the end, also after a stop. `progress` is called after every photo, on the working
    /// threads but one call at a time. Never throws.
    SimilarityIndexResult index(const std::vector<PhotoAssetInfo>& assets, const std::stop_token& stop = {},
                                const Progress& progress = {}) const;
};

} // namespace pebblenix
