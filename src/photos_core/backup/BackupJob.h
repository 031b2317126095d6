#pragma once

#include "photos_core/backup/ResourceExporting.h"
#include "platform/Path.h"
#include "platform/Uuid.h"

namespace pebblenix {

enum class BackupStatus { planned, running, completed, partial, cancelled };
enum class VerifyState { pending, copied, verified, failed };

enum class BackupFailureCategory {
    emptyResource,
    sizeMismatch,
    contentMismatch,
    resourceMissing,
    assetChanged,
    diskFull,
    destinationUnavailable,
    io,
    other
};

/// One resource to copy.
struct BackupItem {
    PhotoAssetID assetID;
    std::string resourceID;
    ResourceKind kind = ResourceKind::photo;
    /// Of the copy, below the backup folder.
    std::string relativePath;
    VerifyState state = VerifyState::pending;
    /// The size and the SHA-256 of the verified copy.
    std::optional<std::int64_t> writtenBytes;
    std::optional<std::string> digest;
    /// The asset's modification date when the item was planned.
    std::optional<Date> assetModifiedAt;
    /// A Korean sentence.
    std::optional<std::string> error;
    std::optional<BackupFailureCategory> errorCategory;

    bool isVerified() const { return state == VerifyState::verified; }
    bool isOf(const PhotoResourceInfo& resource) const {
        return resourceID == resource.id && kind == resource.kind;
    }
    /// Null when this item is of none of them.
    const PhotoResourceInfo* resourceAmong(const std::vector<PhotoResourceInfo>& resources) const;

    /// Back to `pending`, with no trace of an earlier outcome.
    void reset();
    void fail(BackupFailureCategory category, std::string message);
    void fail(const ResourceError& problem);

    bool operator==(const BackupItem&) const = default;
};

struct BackupJob {
    using ItemsByAsset = PhotoAssetMap<std::vector<const BackupItem*>>;

    Uuid id;
    Date createdAt;
    Path destinationPath;
    BackupStatus status = BackupStatus::planned;
    std::vector<BackupItem> items;
    /// Set when the job could not be saved to the journal.
    std::optional<std::string> journalWarning;

    /// The assets whose items are all verified.
    PhotoAssetIDSet verifiedAssetIDs() const;
    std::int64_t count(VerifyState state) const;
    std::int64_t verifiedBytes() const;
    /// `completed` when every item is verified, else `partial`.
    BackupStatus settledStatus() const;
    /// Valid while `items` is.
    ItemsByAsset itemsByAsset() const;

    bool operator==(const BackupJob&) const = default;
};

/// Whether `items` were planned for `asset` as it is now: the same resources and modification date.
bool describesAsset(const std::vector<const BackupItem*>& items, const PhotoAssetInfo& asset);

using ResourcesByAsset = PhotoAssetMap<std::vector<PhotoResourceInfo>>;

} // namespace pebblenix
