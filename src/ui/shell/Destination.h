#pragma once

namespace pebblenix {

/// The screens of the window.
enum class Destination {
    dashboard,
    photos,
    storage,
    duplicates,
    largeFiles,
    apps,
    systemClean,
    backup,
    history,
    settings,
};

} // namespace pebblenix
