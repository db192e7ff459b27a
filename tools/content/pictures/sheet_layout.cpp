/*
 * Measures where the picture lies in each cell of a sprite sheet, and packs such measurements into
 * a gzipped binary table. Measure gives blank cells an entry as well, because AppendCell works out
 * the column and row from the index alone. The table has no field names, so the order of the
 * append calls is the format, and a reader must follow the same order.
 */
#include "content/pictures/sheet_layout.h"

#include "content/pictures/crop.h"
#include "engine/io/binary.h"
#include "engine/io/hash.h"

namespace tovrel::content {
namespace {

// Looks only at a grid of pixels. A cell of 400 by 640 is sampled every 25 pixels across and every
// 40 down, and a thin picture between those points counts as blank here. The step is at least 1,
// or a cell under 16 pixels would never end the loop.
bool LooksBlankWhenSampled(const QImage& cell) {
    constexpr int Samples = 16;
    constexpr int FaintestAlpha = 13;
    for (int y = 0; y < cell.height(); y += std::max(1, cell.height() / Samples)) {
        for (int x = 0; x < cell.width(); x += std::max(1, cell.width() / Samples)) {
            if (qAlpha(cell.pixel(x, y)) >= FaintestAlpha) return false;
        }
    }
    return true;
}

void AppendString(QByteArray& table, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    qsizetype length = utf8.size();
    // The length in bytes goes first, seven bits at a time from the lowest, with the top bit set
    // while more follow. A length of 300 becomes 0xAC, then 0x02.
    for (; length >= 0x80; length >>= 7) table.append(char(length | 0x80));
    table.append(char(length)).append(utf8);
}

void AppendCell(QByteArray& table, const SheetLayout& sheet, int index) {
    const CellMargins& margins = sheet.cells[index];
    const int columns = sheet.textureWidth / sheet.width;
    // Texture coordinates start at the bottom left.
    const int x = index % columns * sheet.width;
    // Rows count from the top, so the first row gets the highest y: in a texture 1280 high with
    // cells of 640, row 0 starts at 1280 - 640 = 640.
    const int y = sheet.textureHeight - (index / columns + 1) * sheet.height;
    for (int margin : {margins.left, margins.bottom, margins.right, margins.top}) {
        AppendLittleEndian(table, float(margin));
    }
    const auto corner = [&](int cornerX, int cornerY) {
        AppendLittleEndian(table, float(cornerX) / float(sheet.textureWidth));
        AppendLittleEndian(table, float(cornerY) / float(sheet.textureHeight));
    };
    // The corners are those of the picture inside its margins. A blank cell has zero margins and
    // so gets the corners of the whole cell.
    corner(x + margins.left, y + margins.bottom);
    corner(x + sheet.width - margins.right, y + sheet.height - margins.top);
}

}  // namespace

SheetLayout SheetLayout::Measure(const QImage& sheet, QSize cell, const QByteArray& png) {
    SheetLayout layout{Sha256Hex(png), cell.width(), cell.height(), sheet.width(), sheet.height()};
    // A strip at the right or bottom that is too small for a whole cell is left out.
    for (int y = 0; y + cell.height() <= sheet.height(); y += cell.height()) {
        for (int x = 0; x + cell.width() <= sheet.width(); x += cell.width()) {
            const QImage picture = sheet.copy({{x, y}, cell});
            const QRect painted = PaintedArea(picture);
            if (painted.isEmpty()) {
                layout.cells.emplace_back();
                continue;
            }
            // One clear pixel is kept round the picture, so that its edge is filtered like the rest.
            const QRect kept = painted.adjusted(-1, -1, 1, 1) & picture.rect();
            // QRect's right and bottom name the last pixel inside, hence the 1 taken off. In a
            // cell 640 high, a picture kept from row 10 to row 629 has a top margin of 10 and a
            // bottom margin of 640 - 1 - 629 = 10.
            layout.cells.push_back(
                {kept.left(), cell.height() - 1 - kept.bottom(), cell.width() - 1 - kept.right(), kept.top()});
            layout.needsFullScan |= LooksBlankWhenSampled(picture);
        }
    }
    return layout;
}

QByteArray FrameLayoutTable(const std::vector<SheetLayout>& sheets, const QString& version) {
    QByteArray table;
    AppendString(table, "TOVREL_FRAME_LAYOUT_1");
    AppendString(table, version);
    AppendLittleEndian(table, qint32(sheets.size()));
    for (const SheetLayout& sheet : sheets) {
        AppendString(table, sheet.digest);
        const auto count = qint32(sheet.cells.size());
        for (qint32 value : {sheet.width, sheet.height, sheet.textureWidth, sheet.textureHeight, count}) {
            AppendLittleEndian(table, value);
        }
        for (int index = 0; index < count; ++index) AppendCell(table, sheet, index);
    }
    return Gzip(table);
}

}  // namespace tovrel::content
