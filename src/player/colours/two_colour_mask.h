#pragma once

#include <QImage>

#include "engine/base/color.h"

namespace tovrel {

/// A rope texture taken apart into shading and strand colour, so that it can be put together in any two colours.
struct TwoColourMask {
    /// Red is a pixel's brightness, green its position from the warmer strand colour (0) to the other (255), and alpha
    /// the source's.
    QImage pixels;
    /// The mean brightness, 0..1, of the pixels of each strand colour.
    float firstBrightness = 1;
    float secondBrightness = 1;
};

/// Finds the two strand colours of `source` by two-means clustering of a sample, and encodes every pixel against them.
/// Throws std::invalid_argument for an empty picture.
TwoColourMask BuildMask(const QImage& source);

/// Paints position 0 in `first` and position 255 in `second`, each pixel shaded by how its brightness compares with
/// the mean of its strand, so that the lay of the rope shows in any colour.
QImage RopeTwoColorRecolour(const TwoColourMask& mask, Color first, Color second);

}  // namespace tovrel
