#pragma once

#include "platform/Path.h"

#include <functional>
#include <optional>

class QFileDialog;

namespace pebblenix {

/// Shows a modal file panel in Korean, opened at the home folder, and returns at once. `chosen` is called
/// once when it closes, with nothing when the user cancelled. Main thread only.
void showFilePanel(const std::function<void(QFileDialog&)>& configure,
                   std::function<void(std::optional<Path>)> chosen);

} // namespace pebblenix
