/*
 * Scales a captured screen down to at most 240 pixels wide and smooths it with repeated box blurs.
 * Shrink and BlurAlong both build a new image through Paint and read through ClampedPixel, which
 * repeats the border pixels for coordinates outside the picture. The conversion to RGB32 has to
 * come first, because pixels are read as whole QRgb values.
 */
#include "settings/widgets/backdrop_picture.h"

#include <stdexcept>

#include "engine/base/geometry.h"

namespace tovrel {
namespace {

constexpr int MaxWidth = 240;
constexpr int BlurReach = 2;
constexpr int BlurRounds = 2;

template <class PixelAt>
QImage Paint(QSize size, PixelAt pixelAt) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) row[x] = pixelAt(x, y);
    }
    return image;
}

QRgb ClampedPixel(const QImage& image, int x, int y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(std::clamp(y, 0, image.height() - 1)));
    return row[std::clamp(x, 0, image.width() - 1)];
}

QImage Shrink(const QImage& screen) {
    const int width = std::min(screen.width(), MaxWidth);
    // Keeps the proportions: 1920 x 1080 becomes 240 x 135. A very flat screen would round to no
    // rows, hence the floor of one.
    const int height = std::max(1, RoundToInt(static_cast<double>(width) * screen.height() / screen.width()));
    return Paint({width, height}, [&](int x, int y) {
        // The added half aims at the middle of the source block: on a screen 960 wide, column 0
        // reads column 2.
        return ClampedPixel(screen, RoundToInt((x + 0.5) * screen.width() / width),
                            RoundToInt((y + 0.5) * screen.height() / height));
    });
}

QImage BlurAlong(const QImage& image, QPoint step) {
    return Paint(image.size(), [&](int x, int y) {
        constexpr int Count = 2 * BlurReach + 1;
        int red = 0;
        int green = 0;
        int blue = 0;
        for (int i = -BlurReach; i <= BlurReach; ++i) {
            const QRgb pixel = ClampedPixel(image, x + i * step.x(), y + i * step.y());
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
        return qRgb(red / Count, green / Count, blue / Count);
    });
}

}  // namespace

QImage BackdropPicture(const QImage& screen) {
    if (screen.isNull()) throw std::runtime_error("the screen could not be captured");
    QImage picture = Shrink(screen.convertToFormat(QImage::Format_RGB32));
    // A row pass followed by a column pass averages a 5 x 5 square with ten reads per pixel, not
    // 25.
    for (int round = 0; round < BlurRounds; ++round) picture = BlurAlong(BlurAlong(picture, {1, 0}), {0, 1});
    return picture;
}

}  // namespace tovrel
