#include "core/PermanentDeleter.h"

#include "platform/FileSystem.h"

namespace pebblenix {

void PermanentDeleter::remove(const Path& url) const {
    removeItem(url);
}

} // namespace pebblenix
