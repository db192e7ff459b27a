#pragma once

#include <QImage>

namespace tovrel::content {

/// The smallest rectangle that holds all of a 32-bit image that is not transparent.
QRect PaintedArea(const QImage& image);

/// Lets a premultiplied image run out over the last `pixels` before its edges, so that a long rope is not cut off.
void FadeEdges(QImage& image, int pixels);

}  // namespace tovrel::content
