/*
 * Checks two steps in preparing pictures: measuring the drawn part of each frame on a sheet, and
 * reducing an image to a palette without visible loss.
 */
#include <QPainter>
#include <gtest/gtest.h>

#include "content/pictures/encode.h"
#include "content/pictures/sheet_layout.h"
#include "engine/io/binary.h"

namespace tovrel::content {
namespace {

QImage Clear(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

TEST(SheetLayout, TableCountsFromTheBottomLeftAndASparseFrameAsksForAFullScan) {
    QImage sheet = Clear(200, 400);
    // The sheet has 2 by 2 cells, and this lies in the top right one. With a pixel of margin it
    // spans 110 to 140 across and 20 to 70 down. The margins in the cell are thus 10 left, 130
    // below, 60 right and 20 above; on the whole sheet 110/200 is 0.55 and, from the bottom,
    // 330/400 is 0.825.
    QPainter(&sheet).fillRect(111, 21, 28, 48, Qt::red);
    const SheetLayout layout = SheetLayout::Measure(sheet, {100, 200}, "png");
    EXPECT_FALSE(layout.needsFullScan);

    constexpr int CellBytes = 8 * sizeof(float);
    const QByteArray table = Gunzip(FrameLayoutTable({layout}, "1"));
    // Three of the four cells from the end begin at the second.
    ByteReader secondCell(QByteArrayView(table).last(3 * CellBytes));
    for (float expected : {10.F, 130.F, 60.F, 20.F, 0.55F, 0.825F, 0.7F, 0.95F}) {
        EXPECT_FLOAT_EQ(secondCell.Read<float>(), expected);
    }

    sheet.setPixel(1, 1, qRgb(255, 0, 0));
    EXPECT_TRUE(SheetLayout::Measure(sheet, {100, 200}, "png").needsFullScan);
}

TEST(Palette, KeepsColoursCloseAndBothEndsOfAlphaExact) {
    QImage image = Clear(256, 64);
    // Row 0 stays transparent, so both ends of alpha occur.
    for (int y = 1; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x, x * y / 64, 20));
    }
    const QImage stored = QImage::fromData(Encode(WithPalette(image, 256), "png"));
    int worst = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb was = image.pixel(x, y);
            const QRgb is = stored.pixel(x, y);
            ASSERT_EQ(qAlpha(is), qAlpha(was));
            worst = std::max({worst, std::abs(qRed(is) - qRed(was)), std::abs(qGreen(is) - qGreen(was))});
        }
    }
    EXPECT_LE(worst, 16);
}

}  // namespace
}  // namespace tovrel::content
