#include "advanced_ui/apps/BundleIcon.h"

#include "platform/Bundle.h"
#include "platform/FileError.h"
#include "platform/FileSystem.h"

#include <QBuffer>
#include <QImageReader>

namespace pebblenix {
namespace {

constexpr std::int64_t fileSizeLimit = 16 << 20;
constexpr int keptSide = 128;
constexpr int pictureLimit = 32;

/// An icon file holds one picture in several sizes, in any order.
QImage sharpestPicture(QImageReader& reader) {
    QImage sharpest;
    const int count = std::min(reader.imageCount(), pictureLimit);
    for (int index = 0; index < count && sharpest.width() < keptSide; ++index) {
        reader.jumpToImage(index);
        if (QImage picture = reader.read(); picture.width() > sharpest.width())
            sharpest = std::move(picture);
    }
    return sharpest;
}

} // namespace

QImage readBundleIcon(const Path& bundle) {
    const auto file = bundleIconFile(bundle);
    if (!file)
        return {};
    QByteArray bytes;
    try {
        bytes = QByteArray::fromStdString(readFile(*file, fileSizeLimit));
    } catch (const FileError&) {
        return {};
    }
    const bool isIconFile = bytes.startsWith("icns");
    if (!isIconFile && !bytes.startsWith("\x89PNG"))
        return {};

    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, isIconFile ? "icns" : "png");
    const QImage picture = sharpestPicture(reader);
    return picture.isNull()
               ? picture
               : picture.scaled(keptSide, keptSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace pebblenix
