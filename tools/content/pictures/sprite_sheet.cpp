/*
 * Paints frames row by row onto one transparent sheet, writes it as a PNG with a reduced palette,
 * and returns the layout measured from it.
 */
#include "content/pictures/sprite_sheet.h"

#include <QPainter>

#include "content/files.h"
#include "content/pictures/encode.h"

namespace tovrel::content {

SheetLayout WriteSpriteSheet(const QString& path, std::span<const QImage> frames) {
    constexpr int Columns = 5;
    constexpr int Colours = 200;  // Fewer make smaller files, but rough edges.
    // There must be at least one frame, and the first sets the cell size for the whole grid.
    const QSize cell = frames.front().size();
    const int count = int(frames.size());

    // The division rounds up, so a last row that is only partly filled still has room: 40 frames
    // take 8 rows, 41 take 9.
    QImage sheet(Columns * cell.width(), (count + Columns - 1) / Columns * cell.height(),
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    for (int i = 0; i < count; ++i)
        painter.drawImage(i % Columns * cell.width(), i / Columns * cell.height(), frames[i]);
    painter.end();

    const QByteArray png = Encode(WithPalette(sheet, Colours), "png");
    WriteIfChanged(path, png);
    return SheetLayout::Measure(sheet, cell, png);
}

}  // namespace tovrel::content
