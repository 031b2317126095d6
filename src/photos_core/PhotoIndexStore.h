#pragma once

#include "photos_core/PhotoLibraryChanges.h"
#include "platform/Path.h"

namespace pebblenix {

/// What the photo screens remember between runs.
struct PhotoIndexSnapshot {
    static constexpr int currentVersion = 1;

    int version = currentVersion;
    Date savedAt;
    bool limitedAccess = false;
    /// Never newer than `assets`.
    std::optional<ChangeToken> token;
    std::vector<PhotoAssetInfo> assets;
    std::vector<SimilarGroup> similarGroups;
    bool similarityAnalyzed = false;
    std::int64_t similarityUnavailable = 0;

    bool operator==(const PhotoIndexSnapshot&) const = default;
};

/// Usable from any thread.
struct PhotoIndexStore {
    Path fileURL;
    /// Where the library keeps what its tokens name. It lists the photos too, so it is removed with the
    /// index.
    std::optional<Path> tokenFolder;

    /// Nothing when the file is missing, unreadable, damaged or of another version.
    std::optional<PhotoIndexSnapshot> load() const;
    /// Makes the folder and replaces the file atomically. Throws `FileError`.
    void save(const PhotoIndexSnapshot& snapshot) const;
    /// A missing file is fine. Throws `FileError`.
    void remove() const;
};

} // namespace pebblenix
