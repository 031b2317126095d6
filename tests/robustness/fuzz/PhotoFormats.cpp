#include "core/ContentHashing.h"
#include "photo_library/FolderExporter.h"
#include "photo_library/LibraryState.h"
#include "photos_core/DuplicateGrouper.h"
#include "photos_core/LibraryAnalyzer.h"
#include "photos_core/PhotoIndexStore.h"
#include "photos_core/backup/BackupAuditor.h"
#include "photos_core/backup/BackupEngine.h"
#include "photos_core/backup/BackupPlanner.h"
#include "photos_core/backup/JobRecovery.h"
#include "photos_core/backup/ProgressTracker.h"
#include "photos_core/cleanup/CleanupPlan.h"
#include "photos_core/cleanup/CleanupReconciler.h"
#include "photos_core/journal/DataControls.h"
#include "photos_core/similarity/SimilarityAnalyzer.h"
#include "platform/Format.h"
#include "robustness/fuzz/Formats.h"

namespace pebblenix::test {
namespace {

const ImageSignature someSignature{.hash = 0x0123'4567'89AB'CDEF, .averageColor = {10, 20, 30}};
const BackupPlanner planner{std::make_shared<SystemFreeSpace>()};

/// Three photos that count as duplicates.
std::vector<PhotoAssetInfo> addPhotos(const TemporaryHome& home) {
    const LibraryFolder library(home.places().pictures);
    const Date takenAt = currentDate();
    std::vector<PhotoAssetInfo> assets;
    for (const char* path : {"a.jpg", "여행/a.jpg", "여행/\xFF.jpg"}) {
        writeFile(library.root() / path, noise(100, static_cast<unsigned>(assets.size())));
        const LibraryFile file = library.find(path).value();
        assets.push_back({.id = {path},
                          .pixelWidth = 4000,
                          .pixelHeight = 3000,
                          .creationDate = takenAt,
                          .resources = {{.id = file.resourceID(),
                                         .originalFilename = std::string(file.name()),
                                         .estimatedBytes = file.version.size}},
                          .modificationDate = file.version.modifiedAt});
    }
    return assets;
}

std::vector<SimilarGroup> groupAsAlike(const std::vector<PhotoAssetInfo>& assets) {
    PhotoAssetMap<ImageSignature> signatures;
    for (const PhotoAssetInfo& asset : assets)
        signatures[asset.id] = someSignature;
    return SimilarityAnalyzer::analyze(assets, signatures);
}

StoredFile photoIndex(const TemporaryHome& home) {
    const std::vector<PhotoAssetInfo> photos = addPhotos(home);
    const PhotoIndexStore store{home.places().supportFolder() / "photo-index.json"};
    store.save({.savedAt = currentDate(),
                .token = "token",
                .assets = photos,
                .similarGroups = groupAsAlike(photos),
                .similarityAnalyzed = true});
    return {
        store.fileURL, [&home, store, photos] {
            std::optional<PhotoIndexSnapshot> saved = store.load();
            if (!saved)
                return false;
            const std::vector<PhotoAssetInfo>& assets = saved->assets;
            formatDateTime(saved->savedAt);
            formatBytes(LibraryAnalyzer().summarize(assets).totalEstimatedBytes);
            DuplicateGrouper::groups(assets);
            groupAsAlike(assets);
            for (const SimilarGroup& group : saved->similarGroups)
                SimilarityAnalyzer::prune(group, pointersByID(assets));
            CleanupPlan::verifiedBackup(assets, planner.plan(assets, home.path(), currentDate()).job);
            LibraryFolder(home.places().pictures).listFamilies(CleanupPlan::withoutBackup(assets).targets);

            const PhotoLibraryChanges changes{.upserted = {photos[0].id}, .deleted = {photos[1].id}};
            saved->assets = changes.apply(assets, {photos[0]});
            saved->similarGroups = changes.prune(saved->similarGroups);
            store.save(*saved);
            return true;
        }};
}

StoredFile libraryState(const TemporaryHome& home) {
    addPhotos(home);
    const LibraryFolder library(home.places().pictures);
    const Path folder = home.places().supportFolder() / "PhotoStates";
    const LibraryStateStore store(folder);
    const Path file = folder / store.save(LibraryState(library.list({}).files)).value();
    return {file, [=] {
                store.load(std::string(file.name()));
                // A state is named by its digest. Only under its new name does a changed one get any further.
                const ChangeToken token = fullDigest(file);
                writeFile(folder / token, contentOf(file));
                LibraryState state = store.load(token).value();
                const LibraryListing listing{.unreadable = {"여행"}};
                for (const auto& [path, stamp] : state.stamps()) {
                    familyOf(path);
                    listing.isSilentOn(path);
                    library.listFamilies({{std::string(path)}});
                }
                state.add("new.jpg", "stamp");
                store.save(state);
                return true;
            }};
}

StoredFile similarityCache(const TemporaryHome& home) {
    const std::vector<PhotoAssetInfo> photos = addPhotos(home);
    const Path file = home.places().supportFolder() / "similarity-cache.json";
    SignatureCache genuine(file);
    for (const PhotoAssetInfo& photo : photos)
        genuine.store(photo, someSignature);
    genuine.save();
    return {file, [file, photos] {
                SignatureCache cache(file);
                PhotoAssetMap<ImageSignature> signatures;
                for (const PhotoAssetInfo& photo : photos)
                    if (const auto signature = cache.signature(photo))
                        signatures[photo.id] = *signature;
                if (signatures.empty())
                    return false;
                SimilarityAnalyzer::analyze(photos, signatures);
                cache.store(photos[0], someSignature);
                cache.save();
                return true;
            }};
}

void diagnose(const JournalStore& journal) {
    const DataControls controls{.journal = journal};
    controls.summary();
    controls.diagnosticsReport("1.0");
}

/// A backup that was cut short with one item verified, one failed and one pending.
template <Path (JournalStore::*fileOf)(std::string_view) const>
StoredFile backup(const TemporaryHome& home) {
    const std::vector<PhotoAssetInfo> photos = addPhotos(home);
    const Path disk = home.makeFolder("Backup");
    const JournalStore journal{home.places().photoJournal()};
    const BackupEngine engine{std::make_shared<FolderExporter>(LibraryFolder(home.places().pictures)),
                              journal};

    BackupJob job = engine.run(planner.plan(photos, disk, currentDate()).job,
                               {{photos[0].id, photos[0].resources}}, disk);
    job.status = BackupStatus::running;
    job.journalWarning = "경고";
    job.items.at(2).reset();
    journal.save(job);
    // Outcomes would cover up the changes to the job's own items.
    if (fileOf == &JournalStore::outcomesFileOf)
        for (std::size_t index = 0; index < job.items.size(); ++index)
            journal.saveItem(job, index);

    return {(journal.*fileOf)(journal.list().at(0)), [=] {
                const std::vector<BackupJob> jobs = JobRecovery::unfinishedJobs(journal);
                diagnose(journal);
                for (const BackupJob& stored : jobs) {
                    formatDateTime(stored.createdAt);
                    CleanupPlan::verifiedBackup(photos, BackupAuditor::audit(stored, stored.destinationPath));
                    // The stored destination may by now name any folder of this machine.
                    const ResumePlan plan = JobRecovery::resumePlan(stored, disk, photos);
                    ProgressTracker tracker{planner.planResume(plan.job, photos, disk).estimatedBytes};
                    tracker.update(stored, currentDate());
                    tracker.update(engine.run(plan.job, plan.resources, disk),
                                   currentDate() + std::chrono::seconds(1));
                }
                return !jobs.empty();
            }};
}

template <class Record>
StoredFile cleanup(const TemporaryHome& home) {
    const std::vector<PhotoAssetID> targets = CleanupPlan::withoutBackup(addPhotos(home)).targets;
    const JournalStore journal{home.places().photoJournal()};
    journal.save(CleanupIntent{.planID = Uuid::random(), .requestedAt = currentDate(), .targets = targets});
    if (std::is_same_v<Record, CleanupReport>)
        CleanupReconciler::reconcile(journal, {targets[0]}, currentDate());

    return {journal.fileOf(journal.namesOf<Record>().at(0)), [&home, journal] {
                diagnose(journal);
                if (journal.loadAll<Record>().empty())
                    return false;
                PhotoAssetIDSet existing;
                const LibraryFolder library(home.places().pictures);
                for (const LibraryFile& file :
                     library.listFamilies(CleanupReconciler::pendingIntents(journal)).files)
                    existing.insert({file.path});
                CleanupReconciler::reconcile(journal, existing, currentDate());
                require(CleanupReconciler::pendingIntents(journal).empty(), "an intent stays unanswered");
                for (const CleanupReport& report : journal.loadAll<CleanupReport>())
                    formatDateTime(report.completedAt);
                return true;
            }};
}

} // namespace

std::vector<Format> photoFormats() {
    return {{"backup-job", Syntax::json, backup<&JournalStore::fileOf>},
            {"backup-outcomes", Syntax::jsonLines, backup<&JournalStore::outcomesFileOf>},
            {"photo-index", Syntax::json, photoIndex},
            {"library-state", Syntax::nulSeparated, libraryState},
            {"similarity-cache", Syntax::json, similarityCache},
            {"cleanup-intent", Syntax::json, cleanup<CleanupIntent>},
            {"cleanup-report", Syntax::json, cleanup<CleanupReport>}};
}

} // namespace pebblenix::test
