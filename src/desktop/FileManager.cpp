#include "desktop/FileManager.h"

#include "platform/FileStatus.h"

namespace pebblenix {

Path enclosingFolder(const Path& item) {
    const Path root("/");
    Path folder = item.parent();
    while (folder != root && !isDirectory(folder, FollowLink::yes))
        folder = folder.parent();
    return folder;
}

void openEnclosingFolder(FileManager& fileManager, const Path& item) {
    fileManager.openFolder(enclosingFolder(item));
}

} // namespace pebblenix
