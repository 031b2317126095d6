#include "photos_core/backup/JobRecovery.h"
#include "ui/photos/PhotosViewModel.h"
#include "ui/support/ShareLarge.h"

#include <fmt/format.h>

#include <algorithm>

namespace pebblenix {
namespace {

constexpr const char* unreachableFolderNotice = "백업 폴더에 접근할 수 없습니다. 폴더를 다시 선택해 주세요.";

std::optional<std::string> skippedNotice(const ResumePlan& plan) {
    std::vector<std::string> parts;
    if (!plan.changedAssets.empty())
        parts.push_back(fmt::format("백업 이후 변경된 사진 {}장", plan.changedAssets.size()));
    if (!plan.missingAssets.empty())
        parts.push_back(fmt::format("보관함에서 사라진 사진 {}장", plan.missingAssets.size()));
    if (parts.empty())
        return std::nullopt;
    return fmt::format("{}은(는) 건너뛰었고 정리 대상에서 제외됩니다.", fmt::join(parts, ", "));
}

const Uuid& idOf(const std::shared_ptr<const BackupJob>& job) {
    return job->id;
}

} // namespace

struct PhotosViewModel::Resumption {
    std::shared_ptr<const BackupPlan> plan;
    std::shared_ptr<const StartedBackup> backup;
    std::optional<std::string> notice;
};

void PhotosViewModel::resumeBackup(const Uuid& jobID, const std::shared_ptr<FileAccessProvider>& access) {
    const auto listed = std::ranges::find(interruptedBackups_, jobID, idOf);
    if (hasPhotoWorkInProgress() || assets().empty() || listed == interruptedBackups_.end())
        return;

    const std::shared_ptr<const BackupJob> job = *listed;
    setPreparingResume(true);
    // The folder may lie on a network volume that no longer answers.
    libraryTask_.start([job, access](TaskContext&) { return access->folder(job->destinationPath.string()); },
                       [this, job, access](const std::optional<Path>& folder) {
                           if (!folder)
                               setNotice(unreachableFolderNotice);
                           else if (setBackupDestination(*folder, access))
                               return planResumption(job);
                           setPreparingResume(false);
                       });
}

void PhotosViewModel::dismissInterruptedBackup(const Uuid& jobID) {
    dismissedJobIDs_.insert(jobID);
    removeInterruptedBackup(jobID);
}

void PhotosViewModel::setPreparingResume(bool isPreparing) {
    assign(isPreparingResume_, isPreparing, &PhotosViewModel::activityChanged);
}

void PhotosViewModel::planResumption(std::shared_ptr<const BackupJob> job) {
    libraryTask_.start(
        [job = std::move(job), catalog = library_.catalog,
         planner = BackupPlanner{services_.freeSpace}](TaskContext&) {
            const ResumePlan resumed = JobRecovery::resumePlan(*job, job->destinationPath, catalog->assets);
            return Resumption{.plan = shareLarge<BackupPlan>(
                                  planner.planResume(resumed.job, catalog->assets, job->destinationPath)),
                              .backup = shareLarge<StartedBackup>(resumed.job),
                              .notice = skippedNotice(resumed)};
        },
        [this](Resumption resumption) { runResumption(std::move(resumption)); },
        [this](const std::exception&) {
            setNotice(unreachableFolderNotice);
            setPreparingResume(false);
        });
}

void PhotosViewModel::runResumption(Resumption resumption) {
    planTask_.discard();
    plan_ = std::move(resumption.plan);
    startedBackup_ = std::move(resumption.backup);
    destination_ = startedBackup_->job.destinationPath;
    Q_EMIT backupChanged();
    setCleanupPlan(nullptr);

    runBackup([this, jobID = startedBackup_->job.id, notice = std::move(resumption.notice)] {
        removeInterruptedBackup(jobID);
        if (notice)
            setNotice(notice);
    });
    setPreparingResume(false);
}

void PhotosViewModel::removeInterruptedBackup(const Uuid& jobID) {
    if (std::erase_if(interruptedBackups_, [&](const auto& job) { return job->id == jobID; }) > 0)
        Q_EMIT recoveryChanged();
}

} // namespace pebblenix
