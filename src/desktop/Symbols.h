#pragma once

#include <QColor>
#include <QImage>

namespace pebblenix {

/// The symbol of that name in symbols.txt, in one colour; a null image for any other name. Any thread.
QImage symbolImage(const QString& name, const QColor& color, QSize size);

} // namespace pebblenix
