#pragma once

#include "core/trash/TrashExecutor.h"
#include "photos_core/journal/JournalStore.h"
#include "platform/FileStatus.h"

namespace pebblenix::test {

/// Moves `files` of the home folder to its Trash in one journaled run, as a screen does.
inline TrashRunReport trashAsOneRun(const Places& places, const std::vector<Path>& files,
                                    CleanupSource source) {
    TrashPlan plan;
    for (const Path& file : files)
        plan.items.push_back(
            {.url = file, .bytes = fileStatus(file).size, .fingerprint = FileFingerprint::capture(file)});
    const TrashExecutor executor{.trasher = std::make_shared<SystemTrasher>(Trash(places)),
                                 .policy = {.allowedRoots = {places.home}},
                                 .logDirectory = places.fileCleanupJournal(),
                                 .source = source};
    return executor.execute(plan, true);
}

/// Journals a finished deletion of photos.
inline void journalPhotoCleanup(const Places& places, Date date, PhotoAssetMap<CleanupResult> results) {
    JournalStore{places.photoJournal()}.save(CleanupReport{
        .planID = Uuid::random(), .requestedAt = date, .completedAt = date, .results = std::move(results)});
}

} // namespace pebblenix::test
