#include "core/PermanentDeleter.h"

namespace pebblenix {

void PermanentDeleter::remove(const HeldItem& item) const {
    item.remove();
}

} // namespace pebblenix
