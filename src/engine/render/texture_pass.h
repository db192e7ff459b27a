#pragma once

#include "engine/render/texture.h"

namespace tovrel {

/// Repaints `target` at the size of `source`, each pixel being what `shade` makes of the source's: a QRgb for a QRgb,
/// both with straight alpha.
template <class Shade>
void DrawThrough(const Texture& source, Texture& target, Shade shade) {
    QImage pixels = source.Pixels().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(pixels.scanLine(y));
        std::transform(row, row + pixels.width(), row, shade);
    }
    target.SetPixels(std::move(pixels));
}

}  // namespace tovrel
