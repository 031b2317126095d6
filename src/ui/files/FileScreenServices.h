#pragma once

#include "core/FileAccessProvider.h"
#include "core/trash/TrashExecutor.h"
#include "desktop/FileManager.h"

namespace pebblenix {

/// What the large-file and duplicate screens work with.
struct FileScreenServices {
    Places places;
    std::shared_ptr<FileAccessProvider> access;
    std::shared_ptr<FileManager> fileManager;
    /// Without one, the screens do not offer to delete at once.
    std::shared_ptr<const Deleter> deleter;

    TrashExecutor makeExecutor(PathPolicy policy, CleanupSource source) const {
        return {.trasher = std::make_shared<SystemTrasher>(Trash(places)),
                .policy = std::move(policy),
                .logDirectory = places.fileCleanupJournal(),
                .deleter = deleter,
                .source = source};
    }
};

} // namespace pebblenix
