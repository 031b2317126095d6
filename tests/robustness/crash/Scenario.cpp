#include "robustness/crash/Scenario.h"

#include "core/ContentHashing.h"
#include "core/trash/TrashExecutor.h"
#include "core/trash/TrashRestore.h"
#include "core/trash/TrashRunLog.h"
#include "photo_library/LivePhotosServices.h"
#include "photos_core/backup/BackupEngine.h"
#include "photos_core/backup/BackupPlanner.h"
#include "photos_core/backup/JobRecovery.h"
#include "photos_core/cleanup/CleanupExecutor.h"
#include "photos_core/cleanup/CleanupReconciler.h"
#include "platform/FileSystem.h"
#include "robustness/Trial.h"
#include "support/media/MediaFiles.h"
#include "support/media/Scenes.h"

#include <fmt/format.h>

namespace pebblenix::test {
namespace {

std::vector<std::string> namesIn(const Path& folder) {
    return tryListDirectory(folder).value_or(std::vector<std::string>());
}

template <class Record>
void requireAllLoad(const JournalStore& journal) {
    require(journal.loadAll<Record>().size() == journal.namesOf<Record>().size(), "a photo journal is torn");
}

/// Files in several folders, whose names collide in the Trash. Every seventh is not approved.
class Removal : public Scenario {
public:
    explicit Removal(Disposal disposal) {
        // Enough to reach the part of a run that saves its journal at intervals only.
        constexpr unsigned fileCount = 105;
        for (unsigned number = 0; number < fileCount; ++number) {
            const Path file = add(home_ / fmt::format("Documents/{}/보고서 {}.pdf", number % 4, number / 4),
                                  noise(2000, number));
            if (number % 7 == 0)
                continue;
            approved_[file] = disposal == Disposal::permanent;
            plan_.items.push_back(
                {.url = file, .fingerprint = FileFingerprint::capture(file), .disposal = disposal});
        }
    }

    void work() const override {
        const TrashExecutor executor{.trasher = std::make_shared<SystemTrasher>(trash_),
                                     .policy = {.allowedRoots = {home_.path()}},
                                     .logDirectory = places().fileCleanupJournal(),
                                     .deleter = std::make_shared<PermanentDeleter>()};
        executor.withActivity(plan_, true);
    }

    Progress progress() const override {
        const auto isGone = [](const CleanupCandidate& item) { return !itemExists(item.url); };
        return {.done = static_cast<std::size_t>(std::ranges::count_if(plan_.items, isGone)),
                .total = plan_.items.size()};
    }

    void recover() const override {
        require(!runs().empty() || Removal::progress().done == 0, "files were removed without a journal");
        for (const TrashRunReport& run : runs()) {
            restore(run, trash_);
            for (const TrashRecord& record : run.records)
                require(itemExists(record.original) == record.isTrashed(),
                        "undo left out, or the journal misstates, " + record.original.string());
        }
    }

protected:
    std::vector<TrashRunReport> runs() const { return TrashRunLog::list(places().fileCleanupJournal()); }

    const Trash trash_{places()};
    TrashPlan plan_;
};

class Restore : public Removal {
public:
    Restore() : Removal(Disposal::trash) { Removal::work(); }

    void work() const override { restore(runs().at(0), trash_); }

    Progress progress() const override {
        const auto [gone, total] = Removal::progress();
        return {.done = total - gone, .total = total};
    }
};

/// A library in which every other asset is made of three files.
class PhotoScenario : public Scenario {
protected:
    PhotoScenario() {
        constexpr unsigned assetCount = 16;
        static const std::string jpeg = jpegFile(paintScene(1, {64, 48}));
        for (unsigned number = 0; number < assetCount; ++number) {
            const std::string stem = fmt::format("{}/IMG_{}", number % 3, number / 3);
            add(places().pictures / (stem + ".jpg"), jpeg + noise(1000, number));
            if (number % 2 == 0)
                continue;
            add(places().pictures / (stem + ".dng"), rawFile({}) + noise(300'000, number));
            add(places().pictures / (stem + ".xmp"), xmpFile(1) + std::string(number, ' '));
        }
        assets_ = services_.library->fetchAllAssets({}).assets;
    }

    const PhotosServices services_ = livePhotosServices(places(), [](std::int64_t) { return true; });
    std::vector<PhotoAssetInfo> assets_;
};

class Backup : public PhotoScenario {
public:
    Backup() {
        // It has the name that the first copy wants.
        earlierCopy_ = add(disk_ / job_.items.at(0).relativePath, "the only copy of an earlier photo");
    }

    void work() const override { resume(job_); }

    Progress progress() const override { return {.done = copies().size(), .total = job_.items.size()}; }

    void recover() const override {
        std::multiset<std::string> originals;
        for (auto& file : filesBelow(places().pictures))
            originals.insert(std::move(file.second));
        require(std::ranges::includes(originals, copies()), "a copy under its final name is not whole");

        const std::vector<BackupJob> jobs = services_.journal.loadAll<BackupJob>();
        require(!jobs.empty() || copies().empty(), "copies were made without a journal");
        const BackupJob& job = jobs.empty() ? job_ : jobs.front();
        for (const BackupItem& item : job.items)
            require(!item.isVerified() || fullDigest(disk_ / item.relativePath) == item.digest,
                    "the journal wrongly calls " + item.relativePath + " verified");

        require(resume(job).status == BackupStatus::completed, "the backup cannot be resumed");
        require(copies() == originals && filesBelow(disk_).size() == originals.size() + 1,
                "the resumed backup does not hold every file once and nothing else");
    }

private:
    BackupJob resume(const BackupJob& job) const {
        const ResumePlan plan = JobRecovery::resumePlan(job, disk_, assets_);
        return BackupEngine{services_.exporter, services_.journal}.run(plan.job, plan.resources, disk_);
    }

    std::multiset<std::string> copies() const {
        std::multiset<std::string> copies;
        for (auto& [path, content] : filesBelow(disk_))
            if (!path.ends_with(".pxpartial") && disk_ / path != earlierCopy_)
                copies.insert(std::move(content));
        return copies;
    }

    const Path disk_ = home_.makeFolder("Backup");
    const BackupJob job_ = BackupPlanner{services_.freeSpace}.plan(assets_, disk_, currentDate()).job;
    Path earlierCopy_;
};

class PhotoDeletion : public PhotoScenario {
public:
    PhotoDeletion() {
        constexpr std::size_t keptAssets = 3;
        assets_.resize(assets_.size() - keptAssets);
        for (const PhotoAssetInfo& asset : assets_)
            for (const PhotoResourceInfo& resource : asset.resources)
                approved_[fileOf(asset.id).parent() / resource.originalFilename] = false;
    }

    void work() const override {
        CleanupExecutor{services_.deleter, services_.journal}.execute(
            CleanupPlan::withoutBackup(assets_),
            {.approvedAt = currentDate(), .acknowledgedSyncWarning = true});
    }

    Progress progress() const override {
        return {.done = entriesByOriginal().size(), .total = approved_.size()};
    }

    void recover() const override {
        const JournalStore& journal = services_.journal;
        const auto existing = services_.library->existingAssetIDs(CleanupReconciler::pendingIntents(journal));
        CleanupReconciler::reconcile(journal, existing, currentDate());

        const std::vector<CleanupReport> reports = journal.loadAll<CleanupReport>();
        require(!reports.empty() || progress().done == 0, "photos were deleted without a journal");
        for (const CleanupReport& report : reports)
            for (const PhotoAssetInfo& asset : assets_)
                require((report.results.at(asset.id) == CleanupResult::failed) == isWhole(asset) &&
                            isWhole(asset) == itemExists(fileOf(asset.id)),
                        "the report misstates, or the library keeps a part of, " + asset.id.rawValue);
    }

private:
    Path fileOf(const PhotoAssetID& id) const { return places().pictures / id.rawValue; }

    bool isWhole(const PhotoAssetInfo& asset) const {
        return services_.library->assets({asset.id}, {}) == std::vector{asset};
    }
};

template <class Kind, auto... arguments>
std::unique_ptr<Scenario> make() {
    return std::make_unique<Kind>(arguments...);
}

} // namespace

void Scenario::checkNothingIsLost() const {
    const std::map<Path, Path> entries = entriesByOriginal();
    for (const auto& [path, content] : contents_) {
        const auto approval = approved_.find(path);
        if (itemExists(path))
            require(contentOf(path) == content, "changed: " + path.string());
        else if (approval == approved_.end())
            require(false, "removed without approval: " + path.string());
        else if (!approval->second)
            require(entries.contains(path) && contentOf(entries.at(path)) == content,
                    "lost: " + path.string());
    }

    const Path runs = places().fileCleanupJournal();
    const auto isRun = [](const std::string& name) { return name.ends_with(".json"); };
    require(std::ssize(TrashRunLog::list(runs)) == std::ranges::count_if(namesIn(runs), isRun),
            "a run's journal is torn");
    const JournalStore journal{places().photoJournal()};
    requireAllLoad<BackupJob>(journal);
    requireAllLoad<CleanupIntent>(journal);
    requireAllLoad<CleanupReport>(journal);
}

void Scenario::loseAFile() const {
    const std::map<Path, Path> entries = entriesByOriginal();
    const auto isInPlace = [](const auto& file) { return itemExists(file.first); };
    removeItem(entries.empty() ? std::ranges::find_if(contents_, isInPlace)->first : entries.begin()->second);
}

Path Scenario::add(const Path& path, std::string content) {
    return writeFile(path, contents_[path] = std::move(content));
}

std::map<Path, Path> Scenario::entriesByOriginal() const {
    std::map<Path, Path> entries;
    for (const TrashFolder& folder :
         {Trash(places()).homeFolder(),
          TrashFolder(places().pictures / recentlyDeletedFolderName, places().pictures)})
        for (const std::string& name : namesIn(folder.files()))
            if (const auto record = folder.info(name))
                entries[record->original] = folder.files() / name;
    return entries;
}

std::vector<ScenarioKind> scenarioKinds() {
    return {{"removal to the Trash", make<Removal, Disposal::trash>},
            {"permanent removal", make<Removal, Disposal::permanent>},
            {"restore", make<Restore>},
            {"backup", make<Backup>},
            {"photo deletion", make<PhotoDeletion>}};
}

} // namespace pebblenix::test
