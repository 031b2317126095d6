#pragma once

#include "ui/shell/Screen.h"

#include <string>

namespace pebblenix {

/// A screen supplied from outside the shell, which places it by its `id`.
struct SidebarEntry {
    static constexpr auto smartCleanID = "advanced.smartclean";
    static constexpr auto appsID = "advanced.apps";
    static constexpr auto cachesID = "advanced.caches";

    std::string id;
    std::string title;
    std::string symbol;
    std::string summary;
    Screen content;
};

} // namespace pebblenix
