#include "support/media/Scenes.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <random>

namespace pebblenix::test {
namespace {

constexpr double canvasWidth = 400;
constexpr double canvasHeight = 300;
/// Scenes reach this far beyond both sides, so that the camera can turn.
constexpr double overhang = 60;

struct Palette {
    QRgb zenith, horizon, sun, distance, ground, accent;
};

constexpr std::array palettes{
    Palette{0x2F7FD8, 0xCFEAFF, 0xFFF7D6, 0x7FA8C9, 0x2E7D4F, 0xFF6B6B}, // noon
    Palette{0x4A2C7A, 0xFF9E5E, 0xFFE9A8, 0xB0587A, 0x2B1B3D, 0xFFD166}, // sunset
    Palette{0x0A1238, 0x35508F, 0xF4F1DE, 0x2A3B6E, 0x0B1026, 0xFFC857}, // night
    Palette{0x5FB8C9, 0xFFF0CF, 0xFFFFFF, 0xE3B27A, 0xA85A32, 0x1F7A6D}, // desert
    Palette{0xF2A7C3, 0xFFF1E6, 0xFFFDF5, 0xB9A6D9, 0x4F9D69, 0xD6336C}, // spring
    Palette{0x6C93BF, 0xEAF2F8, 0xFFFBEA, 0x5A7494, 0xF3F7FB, 0x1E4D3B}, // winter
    Palette{0x2A9D8F, 0xFCE9B8, 0xFFF8E1, 0xE9A23B, 0x7A2E1D, 0xE4572E}, // autumn
};

QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto mix = [&](int a, int b) { return static_cast<int>(a + (b - a) * share); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

/// Paints in units of the canvas and draws the same numbers with every standard library.
class Canvas : public QPainter {
public:
    Canvas(QImage& image, unsigned number) : QPainter(&image) {
        std::seed_seq seed{number};
        random_.seed(seed);
        setRenderHint(Antialiasing);
        setPen(Qt::NoPen);
        scale(image.width() / canvasWidth, image.height() / canvasHeight);
    }

    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(random_()) / std::mt19937::max();
    }
    QPointF pointBetween(double top, double bottom) { return {between(20, 380), between(top, bottom)}; }

    void oval(QPointF centre, double radiusX, double radiusY, const QBrush& brush) {
        setBrush(brush);
        drawEllipse(centre, radiusX, radiusY);
    }
    void box(const QRectF& rect, double radius, const QBrush& brush) {
        setBrush(brush);
        drawRoundedRect(rect, radius, radius);
    }

private:
    std::mt19937 random_;
};

void paintSky(Canvas& canvas, const Palette& palette, double horizon) {
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setStops({{0, palette.zenith}, {1, palette.horizon}});
    canvas.fillRect(QRectF(-overhang, 0, canvasWidth + 2 * overhang, canvasHeight), sky);

    const QPointF sun = canvas.pointBetween(30, horizon * 0.6);
    const double radius = canvas.between(16, 36);
    QColor light(palette.sun);
    light.setAlpha(45);
    for (const double reach : {2.4, 1.6})
        canvas.oval(sun, radius * reach, radius * reach, light);
    canvas.oval(sun, radius, radius, QColor(palette.sun));

    for (int cloud = 0; cloud < 3; ++cloud) {
        const QPointF centre = canvas.pointBetween(25, horizon * 0.7);
        const double size = canvas.between(10, 24);
        const QColor color = mixed(palette.horizon, Qt::white, 0.45);
        canvas.box({centre - QPointF(size * 2.2, 0), QSizeF(size * 4.4, size)}, size / 2, color);
        canvas.oval(centre - QPointF(size * 0.6, 0), size, size * 0.9, color);
        canvas.oval(centre + QPointF(size * 0.8, size * 0.2), size * 0.8, size * 0.7, color);
    }
}

void paintRidge(Canvas& canvas, double base, double height, bool isRocky, const QColor& color) {
    QPointF last(-overhang, base - canvas.between(0, height));
    QPainterPath ridge(last);
    while (last.x() < canvasWidth + overhang) {
        const QPointF next{last.x() + canvas.between(45, 130), base - canvas.between(0, height)};
        const double middle = (last.x() + next.x()) / 2;
        if (isRocky)
            ridge.lineTo(next);
        else
            ridge.cubicTo({middle, last.y()}, {middle, next.y()}, next);
        last = next;
    }
    ridge.lineTo(last.x(), canvasHeight);
    ridge.lineTo(-overhang, canvasHeight);
    canvas.fillPath(ridge, color);
}

void paintPine(Canvas& canvas, const Palette& palette, QPointF foot, double size) {
    canvas.box({foot - QPointF(size * 0.04, size * 0.2), QSizeF(size * 0.08, size * 0.2)}, 0,
               QColor(0x4A3226));
    canvas.setBrush(mixed(0x0F3D2E, palette.ground, 0.2));
    for (int tier = 0; tier < 3; ++tier) {
        const QPointF base = foot - QPointF(0, size * (0.15 + 0.22 * tier));
        const QPointF half(size * (0.3 - 0.07 * tier), 0);
        canvas.drawPolygon(QPolygonF({base - half, base + half, base - QPointF(0, size * 0.42)}));
    }
}

void paintBalloon(Canvas& canvas, const Palette& palette, QPointF foot, double size) {
    const QPointF centre = foot - QPointF(0, 90 + size * 0.6);
    const double radius = size * 0.28;
    canvas.box({centre + QPointF(-radius * 0.18, radius * 1.25), QSizeF(radius * 0.36, radius * 0.3)}, 2,
               QColor(0x6B4423));
    canvas.oval(centre, radius, radius * 1.15, QColor(palette.accent));
    canvas.oval(centre, radius * 0.62, radius * 1.15, QColor(0xFFF6E5));
    canvas.oval(centre, radius * 0.24, radius * 1.15, QColor(palette.accent));
}

void paintTower(Canvas& canvas, const Palette& palette, QPointF foot, double size) {
    const QRectF wall(foot.x() - 24, foot.y() - size * 1.2, 48, canvasHeight);
    canvas.box(wall, 2, mixed(palette.distance, Qt::black, canvas.between(0.45, 0.75)));
    for (double y = wall.top() + 8; y < canvasHeight; y += 14)
        for (int column = 0; column < 4; ++column)
            if (canvas.between(0, 1) < 0.55)
                canvas.fillRect(QRectF(wall.left() + 6 + column * 10, y, 6, 7), QColor(0xFFE3A3));
}

void paintFlower(Canvas& canvas, const Palette& palette, QPointF foot, double size) {
    const QPointF heart = foot - QPointF(0, size * 0.5);
    const double petal = size * 0.12;
    canvas.box({heart - QPointF(1.5, 0), QSizeF(3, canvasHeight)}, 0, QColor(0x1F5C3A));
    for (int index = 0; index < 6; ++index)
        canvas.oval(heart + QLineF::fromPolar(petal * 1.4, 60 * index).p2(), petal, petal,
                    QColor(palette.accent));
    canvas.oval(heart, petal * 0.8, petal * 0.8, QColor(0xFFF3B0));
}

} // namespace

QImage paintScene(unsigned number, QSize size, double pan) {
    constexpr std::array subjects{paintPine, paintBalloon, paintTower, paintFlower};
    const Palette& palette = palettes[number % palettes.size()];
    QImage image(size, QImage::Format_RGB32);
    Canvas canvas(image, number);
    canvas.translate(-pan * canvasWidth, 0);

    const double horizon = canvas.between(150, 240);
    const bool isRocky = canvas.between(0, 1) < 0.5;
    paintSky(canvas, palette, horizon);
    paintRidge(canvas, horizon, 130, isRocky, palette.distance);
    paintRidge(canvas, horizon + 35, 90, isRocky, mixed(palette.distance, palette.ground, 0.5));
    paintRidge(canvas, canvasHeight - 10, 70, false, palette.ground);
    for (int count = 0; count < 4; ++count) {
        const QPointF foot = canvas.pointBetween(255, 300);
        subjects[number % subjects.size()](canvas, palette, foot, canvas.between(60, 170));
    }
    canvas.end();
    return image;
}

QImage paintScreenshot(unsigned number, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(0xFFFFFF);
    Canvas canvas(image, number);
    const QColor ink(0x8A8FA3);
    canvas.box({0, 0, canvasWidth, 24}, 0, QColor(0x30344A));
    canvas.box({0, 24, 100, canvasHeight}, 0, QColor(0xE9EBF3));
    for (double y = 38; y < canvasHeight; y += 32) {
        canvas.oval({16, y + 6}, 8, 10,
                    QColor(palettes[static_cast<std::size_t>(canvas.between(0, 6))].zenith));
        canvas.box({30, y + 3, canvas.between(30, 60), 5}, 2, ink);
    }
    for (double y = 34; y < 250;) {
        const bool isOwn = canvas.between(0, 1) < 0.5;
        const double width = canvas.between(70, 210);
        const int lines = static_cast<int>(canvas.between(1, 4.5));
        const QRectF bubble(isOwn ? 390 - width : 110, y, width, 10 + 11 * lines);
        canvas.box(bubble, 7, QColor(isOwn ? 0x5B8DEF : 0xDFE2EC));
        for (int line = 0; line < lines; ++line)
            canvas.box({bubble.left() + 8, y + 8 + 11 * line, (width - 16) * canvas.between(0.6, 1), 4}, 2,
                       isOwn ? Qt::white : ink);
        y = bubble.bottom() + 8;
    }
    canvas.box({100, 272, 300, 28}, 0, QColor(0xF3F4F9));
    canvas.end();
    return image;
}

QImage brightened(QImage image, int amount) {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.fillRect(image.rect(), QColor(amount, amount, amount));
    painter.end();
    return image;
}

} // namespace pebblenix::test
