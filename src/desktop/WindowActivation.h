#pragma once

class QByteArray;
class QWindow;

namespace pebblenix {

/// Shows `window` in front of the others with the focus, for a later start of the program that ends without a
/// window of its own, as far as the desktop lets it. `launcherToken` is what that start's launcher gave it,
/// or empty: on Wayland an activation token, without which the compositor may refuse the focus; on X11 a
/// startup ID, whose time lets the window manager see that the user asked, and whose notice of a start is
/// then ended.
void bringForward(QWindow& window, const QByteArray& launcherToken);

} // namespace pebblenix
