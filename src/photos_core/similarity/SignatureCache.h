#pragma once

#include "photos_core/PhotoAssetInfo.h"
#include "photos_core/similarity/ImageSignature.h"
#include "platform/Path.h"

#include <mutex>

namespace pebblenix {

/// The signatures made so far, each valid while its asset keeps its modification date. Usable from any
/// thread.
class SignatureCache {
public:
    /// Reads `file` once; what is damaged in it is left out. Without a file it lives in memory only.
    explicit SignatureCache(std::optional<Path> file = std::nullopt);

    std::optional<ImageSignature> signature(const PhotoAssetInfo& asset) const;
    /// An asset without a modification date is not kept: no edit of it could be noticed.
    void store(const PhotoAssetInfo& asset, const ImageSignature& signature);

    /// Writes the file when something changed. Throws `FileError`.
    void save();
    /// Forgets all and saves. Throws `FileError`.
    void clear();

private:
    struct Entry {
        Date modifiedAt;
        ImageSignature signature;
    };

    std::optional<std::string> takeUnsavedText();

    const std::optional<Path> file_;
    /// Held across a save, so that an older state never replaces a newer one in the file.
    std::mutex saving_;
    mutable std::mutex mutex_;
    PhotoAssetMap<Entry> entries_;
    bool hasUnsavedChanges_ = false;
};

} // namespace pebblenix
