#include "photos_core/similarity/SimilarityIndexer.h"

#include "platform/FileError.h"
#include "platform/Parallel.h"

#include <algorithm>

namespace pebblenix {
namespace {

constexpr std::int64_t photosBetweenSaves = 500;

void saveIfPossible(SignatureCache& cache) {
    try {
        cache.save();
    } catch (const FileError&) {
        // The signatures are only made again next time.
    }
}

std::optional<ImageSignature> signatureOf(const PhotoAssetInfo& photo, const SimilarityIndexer& indexer,
                                          const std::stop_token& stop) {
    if (auto cached = indexer.cache->signature(photo))
        return cached;
    const auto thumbnail = indexer.thumbnails->thumbnail(photo.id, indexer.thumbnailPixels, stop);
    const auto signature = thumbnail ? ImageSignature::of(*thumbnail) : std::nullopt;
    if (signature)
        indexer.cache->store(photo, *signature);
    return signature;
}

} // namespace

SimilarityIndexResult SimilarityIndexer::index(const std::vector<PhotoAssetInfo>& assets,
                                               const std::stop_token& stop, const Progress& progress) const {
    struct Photo {
        const PhotoAssetInfo* asset;
        bool isUnavailable = false;
    };
    std::vector<Photo> photos;
    for (const PhotoAssetInfo& asset : assets) {
        if (asset.mediaKind == MediaKind::photo)
            photos.push_back({.asset = &asset});
    }

    SimilarityIndexResult result;
    result.signatures.reserve(photos.size());
    SimilarityProgress counts{.total = std::ssize(photos)};
    std::mutex mutex;
    forEachInParallel(photos.size(), std::max(concurrency, 1), stop, [&](std::size_t index) {
        Photo& photo = photos[index];
        const auto signature = signatureOf(*photo.asset, *this, stop);
        if (!signature && stop.stop_requested())
            return;

        std::unique_lock lock(mutex);
        if (signature) {
            result.signatures.emplace(photo.asset->id, *signature);
        } else {
            photo.isUnavailable = true;
            ++counts.unavailable;
        }
        const bool isSaveDue = ++counts.done % photosBetweenSaves == 0;
        if (progress)
            progress(counts);
        lock.unlock();
        if (isSaveDue)
            saveIfPossible(*cache);
    });
    saveIfPossible(*cache);

    for (const Photo& photo : photos) {
        if (photo.isUnavailable)
            result.unavailable.push_back(photo.asset->id);
    }
    result.cancelled = stop.stop_requested();
    return result;
}

} // namespace pebblenix
