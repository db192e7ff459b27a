/*
 * Computes each pixel from a formula: Painted passes a shader the pixel's place in the unit
 * square, and the shader scales a base colour by a brightness built from sines and Noise. Nothing
 * is drawn at random, so equal colours give equal images. The patterns tile only while the factors
 * on u and v that feed a periodic term stay whole numbers.
 */
#include "content/rope/textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tovrel::rope {
namespace {

constexpr double Pi = std::numbers::pi;

// Rounds down, not towards zero, so -0.25 gives 0.75 and a pattern runs on unbroken below zero.
double Fraction(double value) {
    return value - std::floor(value);
}

/// A repeatable number in 0..1 for each cell of a lattice.
double Scatter(int column, int row) {
    // Unsigned, because these products overflow: unsigned wraps round, where signed overflow would
    // be undefined.
    std::uint32_t bits = static_cast<std::uint32_t>(column) * 374761393U + static_cast<std::uint32_t>(row) * 668265263U;
    bits = (bits ^ (bits >> 13)) * 1274126177U;
    return (bits >> 16) / 65535.0;
}

/// Smooth noise in -1..1 with `columns` by `rows` cells to the unit square, which it tiles.
double Noise(double u, double v, int columns, int rows) {
    const double x = Fraction(u) * columns;
    const double y = Fraction(v) * rows;
    const auto ease = [](double t) { return t * t * (3 - 2 * t); };
    const auto along = [&](int row) {
        const int column = static_cast<int>(x);
        // The last column blends into column 0, which makes the noise tile; rows wrap likewise.
        // Easing flattens the slope at cell borders, so no creases show there.
        return std::lerp(Scatter(column, row % rows), Scatter((column + 1) % columns, row % rows), ease(Fraction(x)));
    };
    return 2 * std::lerp(along(static_cast<int>(y)), along(static_cast<int>(y) + 1), ease(Fraction(y))) - 1;
}

QRgb Shaded(const QColor& colour, double light) {
    // Light can exceed 1, and a bright channel would then pass 255.
    const auto channel = [light](int value) { return std::clamp(static_cast<int>(value * light), 0, 255); };
    return qRgb(channel(colour.red()), channel(colour.green()), channel(colour.blue()));
}

template <class Shader>
QImage Painted(int width, int height, Shader shader) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, shader((x + 0.5) / width, (y + 0.5) / height));
    }
    return image;
}

}  // namespace

QImage RopeTexture(const QColor& yarn, const QColor& tracer) {
    constexpr int YarnsPerRepeat = 6;
    return Painted(128, 192, [&](double u, double v) {
        // Yarns are twisted against the lay of their strand, so on the rope they run nearly lengthwise.
        const double across = Fraction(v * 3);
        // One repeat in u adds 6 yarns and one strand's width adds 4, both whole, so the ridges
        // meet at the image's sides and at strand borders.
        const double yarns = u * YarnsPerRepeat + across * 4;
        const double groove = 0.56 + 0.44 * std::pow(std::sin(across * Pi), 0.45);
        // The sine turns negative as yarns grows, and a fractional power of a negative number is
        // NaN, hence the abs.
        const double ridge = 0.78 + 0.24 * std::pow(std::abs(std::sin(yarns * Pi)), 0.5);
        const double fibres = 1 + 0.07 * Noise(yarns / YarnsPerRepeat, v, 42, 9) +
                              0.04 * Noise(yarns / YarnsPerRepeat, v, YarnsPerRepeat, 3);
        const bool traced = std::abs(v - 0.5) < 0.045;
        return Shaded(traced ? tracer : yarn, groove * ridge * fibres);
    });
}

QImage YellowRopeTexture() {
    return RopeTexture(QColor(246, 200, 104), QColor(132, 160, 92));
}

QImage GreenRopeTexture() {
    return RopeTexture(QColor(78, 176, 140), QColor(240, 226, 160));
}

QImage WoodTexture(const QColor& wood) {
    return Painted(128, 256, [&](double u, double v) {
        const double rings = Fraction(v * 11 + 0.9 * Noise(u, v, 2, 5) + 0.15 * Noise(u, v, 5, 17));
        // Squaring moves the darkest point of a ring to about 0.71 of its width, so it darkens
        // slowly and clears quickly.
        const double grain = 1 - 0.2 * std::pow(std::sin(rings * rings * Pi), 2);
        return Shaded(wood, grain + 0.05 * Noise(u, v, 8, 110) + 0.06 * Noise(u, v, 2, 7));
    });
}

QImage TwineTexture(const QColor& twine) {
    return Painted(16, 4, [&](double u, double) { return Shaded(twine, 0.55 + 0.45 * std::sin(u * Pi)); });
}

}  // namespace tovrel::rope
