#pragma once

#include <cstdint>
#include <optional>

#include <QColor>
#include <QString>

namespace tovrel {

/// Hue, saturation and value, each 0..1.
struct Hsv {
    float h = 0;
    float s = 0;
    float v = 0;
};

/// An sRGB colour with straight alpha, each channel 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        constexpr auto unit = [](int byte) { return static_cast<float>(byte) / 255; };
        return {unit(r), unit(g), unit(b), unit(a)};
    }
    /// From 0xRRGGBB.
    static constexpr Color Hex(int rgb) { return Bytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color FromHsv(Hsv hsv);
    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common colour name.
    static std::optional<Color> Parse(const QString& html);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Hsv ToHsv() const;
    /// "RRGGBB" in capitals, without the "#".
    QString ToHex() const;
    QColor ToQColor() const;

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float f) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
};

}  // namespace tovrel
