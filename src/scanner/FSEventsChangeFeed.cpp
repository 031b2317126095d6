#include "scanner/FSEventsChangeFeed.h"

#include "platform/ChangeHistory.h"
#include "scanner/FileScanner.h"

namespace pebblenix {

std::optional<FileChangePosition> FSEventsChangeFeed::currentPosition(const std::vector<Path>& roots) const {
    if (roots.empty())
        return std::nullopt;
    return FileChangePosition{.eventID = currentHistoryMoment(), .volumeUUID = historyIdentity(roots)};
}

std::optional<FileChanges> FSEventsChangeFeed::changes(const FileChangePosition& since,
                                                       const std::vector<Path>& roots,
                                                       const std::stop_token& stop) const {
    if (!since.volumeUUID)
        return std::nullopt;
    FileChanges changes;
    const auto isLocal = [](const DirectoryListing& parent, const DirectoryEntry& folder) {
        return !FileScanner::isCloudStorage(parent.name(), folder.name);
    };
    const auto collect = [&](const Path& folder, HistoryReplay::Extent extent) {
        (extent == HistoryReplay::Extent::everythingBelow ? changes.recursive : changes.folders)
            .insert(folder);
    };
    if (!replayHistory({.roots = roots,
                        .moment = since.eventID,
                        .identity = *since.volumeUUID,
                        .timeout = timeout_,
                        .enumeration = {.shouldEnter = isLocal, .stop = stop},
                        .onChange = collect,
                        .onHardLinks = [&](const Path& folder) { changes.withHardLinks.insert(folder); }}))
        return std::nullopt;
    return changes;
}

} // namespace pebblenix
