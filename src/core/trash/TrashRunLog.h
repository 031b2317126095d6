#pragma once

#include "core/trash/TrashRunReport.h"

/// The folder of run journals, one file a run.
namespace pebblenix::TrashRunLog {

/// Makes the folder when it is missing and replaces the run's file atomically. Throws `FileError`.
void save(const TrashRunReport& report, const Path& folder);

/// Every readable run, newest first. Never throws.
std::vector<TrashRunReport> list(const Path& folder);

} // namespace pebblenix::TrashRunLog
