#pragma once

#include "advanced_ui/MaintenanceServices.h"
#include "ui/dashboard/AnalysisProvider.h"

// The dashboard's analyses. They only read, block while they do, and throw `Cancelled` after a stop.
namespace pebblenix {

/// The caches that are not protected.
AnalysisOutcome analyzeSystemCache(const MaintenanceServices& services, const std::stop_token& stop);
/// The deleted applications none of whose leftovers is protected.
AnalysisOutcome analyzeAppLeftovers(const MaintenanceServices& services, const std::stop_token& stop);
/// The spare copies in the folders registered for smart clean.
AnalysisOutcome analyzeDuplicateFiles(const MaintenanceServices& services, const std::stop_token& stop);

} // namespace pebblenix
