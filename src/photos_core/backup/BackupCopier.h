#pragma once

#include "photos_core/backup/BackupFolder.h"
#include "photos_core/backup/BackupJob.h"

namespace pebblenix {

/// Makes and verifies the copies of one run, one at a time.
class BackupCopier {
public:
    /// `exporter` must outlive this.
    BackupCopier(const ResourceExporting& exporter, const BackupJob& job, std::stop_token stop);

    /// Leaves `item` verified or failed, and no temporary file. It gets another name when its own is taken
    /// by different content. A stop throws `Cancelled` and leaves the item as it was.
    void copy(BackupItem& item, const PhotoResourceInfo& resource);

private:
    struct Content {
        std::int64_t size = 0;
        std::string digest;

        bool operator==(const Content&) const = default;
    };

    struct Copy {
        std::string relativePath;
        Content content;
    };

    Copy findOrMakeCopy(const BackupItem& item, const PhotoResourceInfo& resource);
    Content makeCopy(const BackupItem& item, const PhotoResourceInfo& resource, const Path& target) const;
    Content readSource(const BackupItem& item, const PhotoResourceInfo& resource,
                       const ResourceExporting::Sink& sink) const;
    Content readFromDisk(const Path& path) const;
    bool holds(const std::string& relativePath, const Content& content) const;
    Path partialFileOf(const BackupItem& item) const;

    const ResourceExporting& exporter_;
    std::stop_token stop_;
    BackupFolder folder_;
    /// Carries the job's id, so that two runs into one folder never share a temporary file.
    std::string partialEnding_;
    /// The caseless paths that belong to the job's items.
    std::unordered_set<std::string> reserved_;
};

} // namespace pebblenix
