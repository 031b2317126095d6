#pragma once

namespace pebblenix {

/// Qt Quick 6.4 tells a screen reader that every button is enabled, the disabled ones too. From this call
/// on, the buttons, toggles and rows of the design system tell it as they are; the rest of the accessible
/// tree stays Qt's own. Call it on the main thread before a window is shown; calling it again does nothing.
void installAccessibleControls();

} // namespace pebblenix
