#include "photo_library/media/Picture.h"

#include <QTransform>

namespace pebblenix {

Orientation orientationFromExif(int number) {
    switch (number) {
    case 2: return QImageIOHandler::TransformationMirror;
    case 3: return QImageIOHandler::TransformationRotate180;
    case 4: return QImageIOHandler::TransformationFlip;
    case 5: return QImageIOHandler::TransformationFlipAndRotate90;
    case 6: return QImageIOHandler::TransformationRotate90;
    case 7: return QImageIOHandler::TransformationMirrorAndRotate90;
    case 8: return QImageIOHandler::TransformationRotate270;
    default: return QImageIOHandler::TransformationNone;
    }
}

QSize uprightSize(QSize stored, Orientation orientation) {
    return orientation.testFlag(QImageIOHandler::TransformationRotate90) ? stored.transposed() : stored;
}

QImage uprightImage(QImage stored, Orientation orientation) {
    stored.mirror(orientation.testFlag(QImageIOHandler::TransformationMirror),
                  orientation.testFlag(QImageIOHandler::TransformationFlip));
    if (orientation.testFlag(QImageIOHandler::TransformationRotate90))
        return stored.transformed(QTransform().rotate(90));
    return stored;
}

std::int64_t pixelCount(QSize size) {
    return std::int64_t{size.width()} * size.height();
}

QSize fittedSize(QSize size, int maxPixel) {
    if (size.width() > maxPixel || size.height() > maxPixel)
        size.scale(maxPixel, maxPixel, Qt::KeepAspectRatio);
    return size.expandedTo({1, 1});
}

} // namespace pebblenix
