#pragma once

#include <QImage>

// The same number always gives the same picture, at any size; another number gives a different one.
namespace pebblenix::test {

/// A landscape. `pan` turns the camera by that share of the width, as between two shots of a burst.
QImage paintScene(unsigned number, QSize size = {640, 480}, double pan = 0);

/// A messenger's window. All have the same frame and colours, around different conversations.
QImage paintScreenshot(unsigned number, QSize size = {720, 450});

/// With `amount` added to every channel.
QImage brightened(QImage image, int amount);

} // namespace pebblenix::test
