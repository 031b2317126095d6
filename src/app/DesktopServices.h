#pragma once

#include "core/FileAccessProvider.h"
#include "core/VolumeInfo.h"
#include "desktop/FileManager.h"
#include "desktop/SavePanel.h"

#include <memory>

namespace pebblenix {

/// What the program asks of the machine beyond the user's places. Tests put their own in.
struct DesktopServices {
    std::shared_ptr<FileAccessProvider> access;
    std::shared_ptr<FileManager> fileManager;
    std::shared_ptr<SavePanel> savePanel;
    std::shared_ptr<const VolumeProviding> volumes;

    static DesktopServices live();
};

} // namespace pebblenix
