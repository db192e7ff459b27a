#pragma once

#include <QImage>

namespace tovrel::content {

/// `format` and `quality` are those of QImage::save.
QByteArray Encode(const QImage& image, const char* format, int quality = -1);

/// The picture in at most `colours` colours, up to 256, transparency included.
QImage WithPalette(const QImage& premultiplied, int colours);

}  // namespace tovrel::content
