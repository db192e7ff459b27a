#pragma once

#include <QImage>
#include <QPainter>

#include "engine/io/files.h"
#include "engine/platform/device.h"
#include "engine/render/texture.h"

namespace tovrel {

inline QImage Filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

/// The colour of frame `index` in a `NumberedSheet`.
inline QColor FrameColour(int index) {
    return {40 + index * 20, 200 - index * 15, 90};
}

/// A sheet whose first `frames` cells each hold a block of their own colour; the other cells are blank.
inline QImage NumberedSheet(QSize cell, QSize grid, int frames) {
    QImage sheet = Filled({cell.width() * grid.width(), cell.height() * grid.height()}, Qt::transparent);
    QPainter painter(&sheet);
    for (int index = 0; index < frames; ++index) {
        const QPoint corner(index % grid.width() * cell.width(), index / grid.width() * cell.height());
        painter.fillRect(QRect(corner + QPoint(cell.width() / 4, cell.height() / 4), cell / 2), FrameColour(index));
    }
    return sheet;
}

/// Puts a picture into the packaged folder, below "AssetBundles/sprite/".
inline void PackagePicture(const QString& path, const QImage& picture) {
    Files::Write(PackagedPath("AssetBundles/sprite/" + path), Texture(picture).EncodePng());
}

}  // namespace tovrel
