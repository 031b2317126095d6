#include "ui/design/native/Drawing.h"

#include "desktop/Symbols.h"
#include "platform/Format.h"

#include <QQmlEngine>
#include <QQuickImageProvider>

#include <cmath>
#include <limits>

namespace pebblenix {
namespace {

/// Answers "name/AARRGGBB".
class SymbolProvider : public QQuickImageProvider {
public:
    SymbolProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override {
        *size = requestedSize.expandedTo({1, 1});
        return symbolImage(id.section('/', 0, 0), QColor('#' + id.section('/', 1)), *size);
    }
};

/// Answers "cornerRadius/blur".
class ShadowProvider : public QQuickImageProvider {
public:
    ShadowProvider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize&) override {
        const int radius = id.section('/', 0, 0).toInt();
        const int blur = std::max(id.section('/', 1).toInt(), 1);
        const int centre = radius + 2 * blur;
        *size = {2 * centre + 1, 2 * centre + 1};
        QImage image(*size, QImage::Format_ARGB32_Premultiplied);
        const auto pastCorner = [&](int position) { return std::max(std::abs(position - centre) - blur, 0); };
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const double outside = std::hypot(pastCorner(x), pastCorner(y)) - radius;
                const double cover = std::erfc(2 * outside / blur) / 2;
                image.setPixel(x, y, qRgba(0, 0, 0, qRound(255 * cover)));
            }
        }
        return image;
    }
};

bool isHangulSyllable(QChar character) {
    return character >= u'가' && character <= u'힣';
}

} // namespace

Drawing* Drawing::create(QQmlEngine* engine, QJSEngine*) {
    engine->addImageProvider("symbol", new SymbolProvider);
    engine->addImageProvider("shadow", new ShadowProvider);
    return new Drawing(engine);
}

QUrl Drawing::symbol(const QString& name, const QColor& color) const {
    if (name.isEmpty())
        return {};
    return QUrl("image://symbol/" + name + '/' + color.name(QColor::HexArgb).mid(1));
}

QUrl Drawing::shadow(int cornerRadius, int blur) const {
    return QUrl(QString("image://shadow/%1/%2").arg(cornerRadius).arg(blur));
}

QString Drawing::keepingWordsWhole(const QString& text) const {
    constexpr QChar wordJoiner(0x2060);
    QString joined;
    joined.reserve(2 * text.size());
    QChar previous = ' ';
    for (const QChar character : text) {
        const bool insideWord = !previous.isSpace() && !character.isSpace() && previous != '/';
        if (insideWord && (isHangulSyllable(previous) || isHangulSyllable(character)))
            joined += wordJoiner;
        joined += character;
        previous = character;
    }
    return joined;
}

QString Drawing::byteText(double bytes) const {
    constexpr auto largest = std::numeric_limits<std::int64_t>::max();
    std::int64_t count = 0;
    if (bytes >= static_cast<double>(largest))
        count = largest;
    else if (bytes > 0)
        count = std::llround(bytes);
    return QString::fromStdString(formatBytes(count));
}

} // namespace pebblenix
