#include "app/DesktopServices.h"

#include "desktop/DesktopFileManager.h"
#include "desktop/WebFileAccessProvider.h"

namespace pebblenix {

DesktopServices DesktopServices::live() {
    return {
        .access = std::make_shared<WebFileAccessProvider>(),
        .fileManager = std::make_shared<DesktopFileManager>(),
        .savePanel = std::make_shared<DesktopSavePanel>(),
        .volumes = std::make_shared<SystemVolumeProvider>(),
    };
}

} // namespace pebblenix
