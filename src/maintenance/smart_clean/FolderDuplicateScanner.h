#pragma once

#include "scanner/DuplicateFinder.h"

namespace pebblenix {

/// Finds the duplicates in and across folders, leaving out packages and the folders of development tools.
struct FolderDuplicateScanner {
    struct Outcome {
        std::vector<DuplicateGroup> groups;
        std::int64_t unreadable = 0;
        /// There are no groups then.
        bool cancelled = false;
    };

    /// One file counts once, however many of the folders reach it and by whatever names. Never throws.
    Outcome scan(const std::vector<Path>& folders, const std::stop_token& stop = {}) const;

    DuplicateFinder finder;
    /// Left out even when they lie inside a searched folder: give it `Places::libraryFolders`.
    std::vector<Path> protectedFolders;
};

} // namespace pebblenix
