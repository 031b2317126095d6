#include "photos_core/backup/BackupAuditor.h"

#include "photos_core/backup/BackupFolder.h"

namespace pebblenix::BackupAuditor {

BackupJob audit(BackupJob job, const Path& folder) {
    const BackupFolder copies(folder);
    for (BackupItem& item : job.items) {
        if (!item.isVerified())
            continue;
        const std::optional<std::int64_t> size = copies.fileSize(item.relativePath);
        if (size && size == item.writtenBytes)
            continue;
        item.fail(size ? BackupFailureCategory::sizeMismatch : BackupFailureCategory::destinationUnavailable,
                  "백업 파일을 찾을 수 없거나 크기가 다릅니다.");
        job.status = BackupStatus::partial;
    }
    return job;
}

} // namespace pebblenix::BackupAuditor
