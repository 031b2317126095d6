#pragma once

#include "platform/Path.h"

namespace pebblenix {

/// The desktop's file manager. It only ever shows things, never opens or runs them. Main thread only; no
/// call waits or reports failure.
class FileManager {
public:
    virtual ~FileManager() = default;

    /// Shows the item selected in its folder or, when it is gone, the nearest folder above it.
    virtual void reveal(const Path& item) = 0;
    /// Shows what the folder holds.
    virtual void openFolder(const Path& folder) = 0;
};

/// The nearest real directory above `item`, or "/".
Path enclosingFolder(const Path& item);

/// Shows the folder that holds `item` or, when that is gone, the nearest one above it.
void openEnclosingFolder(FileManager& fileManager, const Path& item);

} // namespace pebblenix
