/*
 * Paints the silks and pairs them with outlines to make the ends of a tie. The painted materials
 * are built on first use and then shared, while the dimmed ones are altered copies.
 */
#include "content/necktie/cloths.h"

#include <cmath>

#include <QPainter>

namespace tovrel::content {
namespace {

constexpr int Side = 256;
const QColor Claret(0xB0, 0x22, 0x38);
const QColor Gold(0xE8, 0xC8, 0x60);

Material Silk(const std::function<void(QPainter&)>& print) {
    QImage image(Side, Side, QImage::Format_RGB32);
    image.fill(Claret);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    print(painter);
    // Painting must be finished before the texture is made from the image.
    painter.end();
    return {.texture = Texture::Make(image), .roughness = 0.85F};
}

const Material& Striped() {
    static const Material silk = Silk([](QPainter& painter) {
        // The lines run at 45 degrees, starting outside the image to fill its corners. Their
        // spacing of 128 divides the side, so repeats join up. The dark pen over the wider gold
        // leaves gold borders.
        for (int y = -Side * 3 / 2; y <= Side * 3 / 2; y += Side / 2) {
            for (const QPen& pen : {QPen(Gold, 17), QPen(QColor(0x24, 0x22, 0x48), 10)}) {
                painter.setPen(pen);
                painter.drawLine(-Side, y - Side, 2 * Side, y + 2 * Side);
            }
        }
    });
    return silk;
}

/// The wrong side is plain, with the seam down its middle.
const Material& Seamed() {
    static const Material silk = Silk([](QPainter& painter) {
        painter.fillRect(0, 0, Side, Side, QColor(0xC4, 0x50, 0x5E));
        painter.fillRect(Side / 2 - 2, 0, 4, Side, Claret.darker(170));
        for (int y = 0; y < Side; y += 32) painter.fillRect(Side / 2 + 8, y, 3, 16, Claret.darker(130));
    });
    return silk;
}

const Material& Dotted() {
    static const Material silk = Silk([](QPainter& painter) {
        constexpr int Pitch = Side / 8;
        painter.setPen(Qt::NoPen);
        painter.setBrush(Gold);
        for (int y = 0; y <= Side; y += Pitch) {
            // Rows start at 0 and 32 in turn, which staggers the dots. Those on the far edge
            // complete the halves cut off at the near one.
            for (int x = y % (2 * Pitch); x <= Side; x += 2 * Pitch) painter.drawEllipse(QPoint(x, y), 4, 4);
        }
    });
    return silk;
}

Material Dimmed(Material material) {
    material.color = {0.62F, 0.62F, 0.7F};
    return material;
}

Cloth PointedEnd(const Material& face, const Material& back, bool seamOut) {
    // Widens without limit, as `BandSurfaces` takes the lesser of this and the rung's width.
    const auto pointed = [](float fromTip) { return 0.02F + 2.2F * fromTip; };
    return {pointed, seamOut ? back : face, seamOut ? face : back};
}

}  // namespace

Cloth WideEnd(bool seamOut) {
    return PointedEnd(Striped(), Seamed(), seamOut);
}

Cloth NarrowEnd(bool seamOut) {
    return PointedEnd(Dimmed(Striped()), Dimmed(Seamed()), seamOut);
}

Cloth BowEnd(bool working) {
    const auto thistle = [](float fromTip) {
        // Width is 5.6 at the tip, 2 at one `WingLength`, 5.6 at two and 2 from three onwards,
        // where the cap holds it narrow.
        const float swell = std::abs(std::cos(std::min(fromTip / WingLength, 3.F) * Pi / 2));
        return Lerp(2.F, 5.6F, Lerp(swell, swell * swell, 0.4F));
    };
    const Material silk = working ? Dotted() : Dimmed(Dotted());
    return {thistle, silk, silk};
}

}  // namespace tovrel::content
