#pragma once

#include "advanced_ui/MaintenanceServices.h"
#include "ui/dashboard/AnalysisProvider.h"
#include "ui/shell/SidebarEntry.h"

namespace pebblenix {

/// All that the shell gets of the maintenance features. The start-up asks once, on the main thread.
struct AdvancedSidebar {
    /// The entries and the bar own their models.
    static std::vector<SidebarEntry> entries(const MaintenanceServices& services);
    static Screen trashBinBar(const MaintenanceServices& services);
    static AnalysisProviders analysisProviders(const MaintenanceServices& services);
};

} // namespace pebblenix
