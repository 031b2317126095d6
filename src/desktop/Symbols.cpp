#include "desktop/Symbols.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace pebblenix {

QImage symbolImage(const QString& name, const QColor& color, QSize size) {
    QFile file(":/symbols/" + name + ".svg");
    if (size.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    // The icons' hairlines are too faint beside Korean text, so each shape also gets a thin outline.
    QSvgRenderer icon(
        file.readAll().replace(R"(fill="currentColor")",
                               R"(fill="black" stroke="black" stroke-width="0.2" stroke-linejoin="round")"));
    icon.setViewBox(icon.viewBoxF().adjusted(-0.1, -0.1, 0.1, 0.1));

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.render(&painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

} // namespace pebblenix
