/*
 * Finds the painted part of a picture and fades a picture's borders, working directly on rows of
 * 32-bit pixels.
 */
#include "content/pictures/crop.h"

#include <algorithm>

namespace tovrel::content {

QRect PaintedArea(const QImage& image) {
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        int end = image.width();
        while (first < end && qAlpha(row[first]) == 0) ++first;
        while (first < end && qAlpha(row[end - 1]) == 0) --end;
        // A fully transparent row ends with `first == end` and adds nothing, so an empty picture
        // gives an empty rectangle.
        if (first < end) area |= QRect(first, y, end - first, 1);
    }
    return area;
}

void FadeEdges(QImage& image, int pixels) {
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int rowDepth = std::min(y, image.height() - 1 - y);
        for (int x = 0; x < image.width(); ++x) {
            const int depth = std::min({rowDepth, x, image.width() - 1 - x});
            if (depth >= pixels) continue;
            // With `pixels` 4, a channel of 200 becomes 0 at the edge, 100 at depth 2, and is left
            // alone from depth 4. Alpha shrinks in step with the colours, which keeps the pixel
            // validly premultiplied.
            const auto faded = [&](int channel) { return channel * depth / pixels; };
            const QRgb pixel = row[x];
            row[x] = qRgba(faded(qRed(pixel)), faded(qGreen(pixel)), faded(qBlue(pixel)), faded(qAlpha(pixel)));
        }
    }
}

}  // namespace tovrel::content
