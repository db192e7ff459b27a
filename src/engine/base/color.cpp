/*
 * Converts colours between float channels, HSV, hex text and `QColor`. Output in bytes goes
 * through `ToByte`, which clamps and rounds.
 */
#include "engine/base/color.h"

#include <QRegularExpression>

#include "engine/base/geometry.h"

namespace tovrel {
namespace {

int ToByte(float channel) {
    return RoundToInt(Clamp01(channel) * 255);
}

Color FromHexDigits(const QString& digits) {
    const int width = digits.size() <= 4 ? 1 : 2;
    const auto channel = [&](qsizetype index) {
        if (index * width >= digits.size()) return 255;
        // A single digit is repeated by the factor 17: 8 becomes 136, which is 0x88. A missing
        // fourth channel gives 255, opaque.
        return digits.mid(index * width, width).toInt(nullptr, 16) * (width == 1 ? 17 : 1);
    };
    return Color::Bytes(channel(0), channel(1), channel(2), channel(3));
}

}  // namespace

Color Color::FromHsv(Hsv hsv) {
    const auto channel = [&](float offset) {
        // Subtracting the floor wraps the hue, so -0.25 acts as 0.75. For hue 0, red gets sector 5
        // and stays at full value, while green and blue drop by `v * s`.
        const float sector = std::fmod(offset + (hsv.h - std::floor(hsv.h)) * 6, 6.0F);
        return hsv.v - hsv.v * hsv.s * Clamp01(std::min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::optional<Color> Color::Parse(const QString& html) {
    static const QRegularExpression hex(R"(\A#([[:xdigit:]]{3,4}|[[:xdigit:]]{6}|[[:xdigit:]]{8})\z)");
    if (hex.match(html).hasMatch()) return FromHexDigits(html.mid(1));

    // Other strings with "#" are refused, as `QColor` would read eight digits with alpha first.
    const QColor named = html.startsWith('#') ? QColor() : QColor::fromString(html);
    if (!named.isValid()) return std::nullopt;
    return Bytes(named.red(), named.green(), named.blue(), named.alpha());
}

Hsv Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float range = high - std::min({r, g, b});
    // Greys have no hue, and the divisions below would be by zero.
    if (range <= 0) return {0, 0, high};

    float sector = 4 + (r - g) / range;
    if (high == g) sector = 2 + (b - r) / range;
    if (high == r) sector = (g - b) / range;
    return {sector < 0 ? sector / 6 + 1 : sector / 6, range / high, high};
}

QString Color::ToHex() const {
    return QString::asprintf("%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b));
}

QColor Color::ToQColor() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

}  // namespace tovrel
