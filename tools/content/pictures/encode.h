#pragma once

#include <QImage>

namespace tovrel::content {

/// `format` and `quality` are those of QImage::save.
QByteArray Encode(const QImage& image, const char* format, int quality = -1);

/// The picture in 256 colours, transparency included. A rope has few hues, so it looks the same at a third of the size.
QImage WithPalette(const QImage& premultiplied);

}  // namespace tovrel::content
