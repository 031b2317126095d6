#pragma once

#include <QImage>
#include <QImageIOHandler>

namespace pebblenix {

/// The most pixels that are ever decoded at full size.
inline constexpr std::int64_t decodedPixelLimit = 64'000'000;

/// What has to be done to stored pixels to stand them upright.
using Orientation = QImageIOHandler::Transformations;

/// An unknown number counts as upright.
Orientation orientationFromExif(int number);
QSize uprightSize(QSize stored, Orientation orientation);
QImage uprightImage(QImage stored, Orientation orientation);

std::int64_t pixelCount(QSize size);
/// The largest size of the same shape within a square of `maxPixel`; never larger than `size`, nor empty.
QSize fittedSize(QSize size, int maxPixel);

} // namespace pebblenix
