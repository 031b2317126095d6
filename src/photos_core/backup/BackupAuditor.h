#pragma once

#include "photos_core/backup/BackupJob.h"

namespace pebblenix::BackupAuditor {

/// Fails every verified item whose copy in `folder` is missing, of another size or reached through a link,
/// and then marks the job `partial`. Writes nothing and never throws.
BackupJob audit(BackupJob job, const Path& folder);

} // namespace pebblenix::BackupAuditor
