#include "photos_core/backup/BackupEngine.h"

#include "photos_core/backup/BackupAuditor.h"
#include "photos_core/backup/BackupCopier.h"
#include "platform/Cancelled.h"
#include "platform/FileError.h"

namespace pebblenix {
namespace {

bool needsCopy(const BackupItem& item) {
    const bool hasLostItsSource =
        item.state == VerifyState::failed && (item.errorCategory == BackupFailureCategory::resourceMissing ||
                                              item.errorCategory == BackupFailureCategory::assetChanged);
    return !item.isVerified() && !hasLostItsSource;
}

void backUp(BackupItem& item, const ResourcesByAsset& resources, BackupCopier& copier) {
    const auto asset = resources.find(item.assetID);
    if (asset == resources.end())
        item.fail(ResourceError(ResourceError::Kind::missing));
    else if (const PhotoResourceInfo* resource = item.resourceAmong(asset->second))
        copier.copy(item, *resource);
    else
        item.fail(ResourceError(ResourceError::Kind::changed));
}

/// The copies matter more than their record, so a run goes on without its journal.
void saveOrWarn(BackupJob& job, const std::function<void()>& save) {
    try {
        save();
    } catch (const FileError& error) {
        job.journalWarning = std::string("작업 기록을 저장하지 못했습니다. ") + error.what();
    }
}

} // namespace

BackupJob BackupEngine::run(BackupJob job, const ResourcesByAsset& resources, const Path& destination,
                            const std::stop_token& stop, const Progress& progress) const {
    job.destinationPath = destination;
    job.status = BackupStatus::running;
    job.journalWarning.reset();
    saveOrWarn(job, [&] { journal.save(job); });

    bool wasStopped = false;
    try {
        BackupCopier copier(*exporter, job, stop);
        for (std::size_t index = 0; index < job.items.size(); ++index) {
            if (!needsCopy(job.items[index]))
                continue;
            throwIfStopped(stop);
            backUp(job.items[index], resources, copier);
            saveOrWarn(job, [&] { journal.saveItem(job, index); });
            if (progress)
                progress(job);
        }
    } catch (const Cancelled&) {
        wasStopped = true;
    }

    // A folder that vanished along the way took the earlier copies with it.
    job = BackupAuditor::audit(std::move(job), destination);
    job.status = wasStopped ? BackupStatus::cancelled : job.settledStatus();
    saveOrWarn(job, [&] { journal.save(job); });
    return job;
}

} // namespace pebblenix
