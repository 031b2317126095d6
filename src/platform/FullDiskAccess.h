#pragma once

#include "platform/Path.h"

namespace pebblenix {

/// The file whose opening stands for the permission.
Path fullDiskAccessProbe();

/// Linux has no such permission, so it is granted unless a `FileHook` refuses to open the probe.
bool hasFullDiskAccess();

} // namespace pebblenix
