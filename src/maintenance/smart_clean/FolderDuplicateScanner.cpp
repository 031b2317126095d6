#include "maintenance/smart_clean/FolderDuplicateScanner.h"

#include "scanner/DuplicateCollector.h"

namespace pebblenix {

FolderDuplicateScanner::Outcome FolderDuplicateScanner::scan(const std::vector<Path>& folders,
                                                             const std::stop_token& stop) const {
    // The copies that a smart clean proposes to remove are ticked for the user, so it keeps away from
    // tools' folders and live data, and one unreadable folder does not end it.
    const DuplicateCollector collector{.minBytes = finder.minBytes,
                                       .skipsToolFolders = true,
                                       .protectedFolders = protectedFolders,
                                       .countsUnwalkableFolders = true};
    const CollectedFiles collected = collector.collect(folders, stop);
    if (stop.stop_requested())
        return {.unreadable = collected.unreadable, .cancelled = true};
    DuplicateResult result = finder.find(collected.files, {}, stop);
    return {.groups = std::move(result.groups),
            .unreadable = collected.unreadable + std::ssize(result.unreadable),
            .cancelled = result.cancelled};
}

} // namespace pebblenix
