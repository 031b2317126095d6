#pragma once

#include "photos_core/PhotoAssetInfo.h"
#include "photos_core/similarity/ImageSignature.h"
#include "platform/StoredFileLock.h"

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

    /// Writes the file when something changed, keeping what another process saved in the meantime.
    /// Throws `FileError`.
    void save();
    /// Forgets all and saves. Throws `FileError`.
    void clear();

private:
    struct Entry {
        Date modifiedAt;
        ImageSignature signature;
    };

    using Entries = PhotoAssetMap<Entry>;

    /// What is damaged in the file is left out.
    static Entries read(const Path& file);
    void save(bool keepsOthersEntries);
    bool hasUnsavedChanges() const;
    std::optional<StoredFileVersion> knownVersion() const;
    /// The table with those of `saved`'s entries that it lacks, or nothing when nothing changed.
    std::optional<std::string> takeUnsavedText(std::optional<Entries> saved);

    const std::optional<Path> file_;
    /// Held across a save, so that an older state never replaces a newer one in the file.
    std::mutex saving_;
    mutable std::mutex mutex_;
    Entries entries_;
    /// The file as this cache last read or wrote it.
    std::optional<StoredFileVersion> knownVersion_;
    bool hasUnsavedChanges_ = false;
};

} // namespace pebblenix
