#include "photos_core/PhotoFixtures.h"

#include "photos_core/backup/JobRecovery.h"
#include "platform/FileHook.h"
#include "platform/FileSystem.h"

#include <csignal>

#include <sys/wait.h>

namespace pebblenix::test {
namespace {

constexpr std::size_t fileBytes = 6000;
constexpr std::size_t pieceBytes = 4096;

} // namespace

Date moment(double seconds) {
    const std::tm fields{.tm_min = 30, .tm_hour = 14, .tm_mday = 9, .tm_mon = 2, .tm_year = 126};
    return *dateFromLocalTime(fields) +
           std::chrono::round<Date::duration>(std::chrono::duration<double>(seconds));
}

PhotoAssetInfo photo(const std::string& id, std::int64_t bytes) {
    return {.id = {id},
            .pixelWidth = 4000,
            .pixelHeight = 3000,
            .creationDate = moment(),
            .resources = {{.id = id, .originalFilename = "IMG.JPG", .estimatedBytes = bytes}},
            .modificationDate = moment(0.123456)};
}

std::vector<PhotoAssetID> ids(const std::vector<std::string>& names) {
    std::vector<PhotoAssetID> result;
    for (const std::string& name : names)
        result.push_back({name});
    return result;
}

void FileLibrary::exportResource(const PhotoAssetID&, const PhotoResourceInfo& resource, const Sink& sink,
                                 const std::stop_token&) const {
    const Path file = folder_ / resource.id;
    if (!itemExists(file))
        throw ResourceError(ResourceError::Kind::missing);
    const std::string content = contentOf(file);
    for (std::size_t offset = 0; offset < content.size(); offset += pieceBytes)
        sink(std::string_view(content).substr(offset, pieceBytes));
    if (fileStatus(file).size != resource.estimatedBytes)
        throw ResourceError(ResourceError::Kind::changed);
}

DeletionOutcome FileLibrary::deleteAssets(const std::vector<PhotoAssetInfo>& approved,
                                          const std::function<void()>& lastCheck) const {
    lastCheck();
    DeletionOutcome outcome;
    try {
        for (const PhotoAssetInfo& asset : approved) {
            for (const PhotoResourceInfo& resource : asset.resources)
                removeItem(folder_ / resource.id);
            outcome.deleted.insert(asset.id);
        }
    } catch (const FileError& error) {
        outcome.failureReason = error.what();
    }
    return outcome;
}

PhotoAssetInfo& PhotoTest::add(const std::string& id, const std::vector<std::string>& fileNames) {
    PhotoAssetInfo& asset = assets.emplace_back(photo(id));
    asset.resources.clear();
    for (const std::string& name : fileNames) {
        const bool isFirst = asset.resources.empty();
        const std::string file = isFirst ? id : fmt::format("{}+{}", id, asset.resources.size());
        writeFile(pictures / file, noise(fileBytes, static_cast<unsigned>(std::hash<std::string>()(file))));
        asset.resources.push_back({.id = file,
                                   .kind = isFirst ? ResourceKind::photo : ResourceKind::pairedVideo,
                                   .originalFilename = name,
                                   .estimatedBytes = fileBytes});
    }
    return asset;
}

BackupJob PhotoTest::plannedJob() const {
    return BackupPlanner{std::make_shared<SystemFreeSpace>()}.plan(assets, destination, currentDate()).job;
}

BackupJob PhotoTest::run(BackupJob job, const std::stop_token& stop,
                         const BackupEngine::Progress& progress) const {
    ResourcesByAsset resources;
    for (const PhotoAssetInfo& asset : assets)
        resources.emplace(asset.id, asset.resources);
    return BackupEngine{library, journal}.run(std::move(job), resources, destination, stop, progress);
}

BackupJob PhotoTest::resume(BackupJob job) const {
    const ResumePlan plan = JobRecovery::resumePlan(std::move(job), destination, assets);
    return BackupEngine{library, journal}.run(plan.job, plan.resources, destination);
}

bool killedAtOperation(int operation, const std::function<void()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        const FileHook hook(
            [&](FileOperation, const Path&) { return operation-- == 0 ? ::raise(SIGKILL) : 0; });
        [&]() noexcept { work(); }();
        ::_exit(0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(wasKilled || status == 0) << "the child ended with status " << status;
    return wasKilled;
}

} // namespace pebblenix::test
