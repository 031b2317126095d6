#pragma once

#include "platform/Path.h"

#include <QImage>

namespace pebblenix {

/// The bundle's own icon, no larger than the screens draw it; a null image when it has none that can be
/// read. Any thread.
QImage readBundleIcon(const Path& bundle);

} // namespace pebblenix
