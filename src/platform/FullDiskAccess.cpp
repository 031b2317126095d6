#include "platform/FullDiskAccess.h"

#include "platform/FileError.h"
#include "platform/FileHook.h"

namespace pebblenix {

Path fullDiskAccessProbe() {
    return Path("/Library/Application Support/com.apple.TCC/TCC.db");
}

bool hasFullDiskAccess() {
    try {
        FileHook::announce(FileOperation::open, fullDiskAccessProbe());
        return true;
    } catch (const FileError&) {
        return false;
    }
}

} // namespace pebblenix
