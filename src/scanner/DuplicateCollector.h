#pragma once

#include "scanner/FileScanner.h"

namespace pebblenix {

/// The files that a duplicate search compares, in the order the walks met them.
struct CollectedFiles {
    std::vector<ScannedFile> files;
    /// Entries and folders that could not be read.
    std::int64_t unreadable = 0;
};

/// Gathers the files of folders for a duplicate search. It walks no package, since the finder leaves their
/// files out, and it follows no link below a folder. A file that two folders reach is gathered under both
/// names: the finder keeps one. Usable from any thread.
struct DuplicateCollector {
    /// The finder's minimum: smaller files are not gathered.
    std::int64_t minBytes = 1;
    /// Walks no folder of a development tool or of dependencies (`.git`, `node_modules`, …) below a
    /// searched folder; the searched folder's own name never counts.
    bool skipsToolFolders = false;
    /// Not walked, even inside a searched folder that a link leads to.
    std::vector<Path> protectedFolders;
    /// A searched folder that cannot be walked at all counts as one unreadable item and the next one is
    /// walked. Without it, `collect` throws `ScanError`.
    bool countsUnwalkableFolders = false;

    /// Walks `folders` in order. After a stop it returns at the end of the folder it was walking, and the
    /// caller must not take what it gathered for all there is.
    CollectedFiles collect(const std::vector<Path>& folders, const std::stop_token& stop = {}) const;
};

} // namespace pebblenix
