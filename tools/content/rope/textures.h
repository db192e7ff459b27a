#pragma once

#include <QColor>
#include <QImage>

namespace tovrel::rope {

/// Three strands, one above the other, the middle one with a tracer yarn. It repeats to the right, along the strands.
QImage RopeTexture(const QColor& yarn, const QColor& tracer);

/// The textures of the materials "Yellow" and "Green".
QImage YellowRopeTexture();
QImage GreenRopeTexture();

/// Grain that runs, and repeats, to the right.
QImage WoodTexture(const QColor& wood);

/// Turns of twine, side by side from left to right.
QImage TwineTexture(const QColor& twine);

}  // namespace tovrel::rope
