#pragma once

#include "photos_core/backup/BackupJob.h"
#include "photos_core/backup/ResourceExporting.h"
#include "photos_core/journal/JournalStore.h"

#include <memory>

namespace pebblenix {

/// Copies resources into a backup folder, never overwriting anything there. An item is verified only once
/// its copy is on the disk under its final name and was read back with the source's size and SHA-256.
struct BackupEngine {
    /// Called on the run's thread after every item, once its outcome is in the journal. Copying or scanning
    /// the job in every call would make a long run quadratic: throttle first.
    using Progress = std::function<void(const BackupJob&)>;

    std::shared_ptr<const ResourceExporting> exporter;
    JournalStore journal;

    /// Returns the job as `completed`, `partial` or, after a stop, `cancelled`; a stop also ends the copy
    /// under way, whose item stays pending. `destination` must exist. Never throws.
    BackupJob run(BackupJob job, const ResourcesByAsset& resources, const Path& destination,
                  const std::stop_token& stop = {}, const Progress& progress = {}) const;
};

} // namespace pebblenix
