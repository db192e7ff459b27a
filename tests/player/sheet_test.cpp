/*
 * Checks how a knot's picture sheet is found, cut into frames and tested for blank cells, and how
 * the compressed table of frame layouts is read. The table tests write the binary form by hand
 * through TableSource, whose default fields make a valid table, so each damage case needs to
 * change just one field.
 */
#include <gtest/gtest.h>

#include "engine/io/binary.h"
#include "engine/io/hash.h"
#include "player/sheet/sheet_file.h"
#include "player/sheet_fixtures.h"
#include "support/fake_device.h"

namespace tovrel {
namespace {

TEST(Sheet, ComesFromTheFirstFolderThatHasItAndDropsBlankCells) {
    const FakeDevice device;
    QImage sheet = NumberedSheet({640, 640}, {2, 2}, 4);
    QPainter painter(&sheet);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    // Clearing the top right cell of the 2 x 2 grid blanks cell 1. Three frames are left, and the
    // second of them keeps its sheet index 2, at x 0 and y 640. The 800x640 sheet has a single
    // frame, so the count also shows which folder won.
    painter.fillRect(640, 0, 640, 640, Qt::black);
    painter.end();
    PackagePicture("640x640/reef.png", sheet);
    PackagePicture("800x640/reef.png", NumberedSheet({800, 640}, {1, 1}, 1));

    const CutSheet cut = Cut(FindSheet("reef").value());
    ASSERT_EQ(cut.frames.size(), 3U);
    EXPECT_EQ(cut.frames[1].index, 2);
    EXPECT_EQ(cut.frames[1].rect, QRect(0, 640, 640, 640));
}

TEST(Sheet, ContentBetweenTheSamplesCountsOnlyInACompleteSheet) {
    QImage cell = Filled({400, 640}, QColor(0, 0, 0, 12));
    // An alpha of 12 does not count as content by itself, and the one opaque pixel at 3, 3 lies
    // where the sampled pass does not look, so only the full pass finds it.
    cell.setPixelColor(3, 3, Qt::red);
    EXPECT_FALSE(IsFrameNotBlank(cell, cell.rect(), false));
    EXPECT_TRUE(IsFrameNotBlank(cell, cell.rect(), true));
}

TEST(Sheet, RefusesWhatIsNoPictureOrSmallerThanACell) {
    EXPECT_THROW(Cut({"junk", {400, 640}, "not a picture"}), std::runtime_error);
    EXPECT_THROW(Cut({"thin", {400, 640}, Texture(Filled({399, 640}, Qt::red)).EncodePng()}), std::runtime_error);
}

/// A table with one sheet of 3 x 5 cells, listed for two cell sizes.
struct TableSource {
    QByteArray tag = "TOVREL_FRAME_LAYOUT_1";
    QByteArray version = "7";
    QByteArray digest = QByteArray(64, 'a');
    int frameCount = 15;
    float top = 4;
    int cutShortBy = 0;

    QByteArray Bytes() const {
        QByteArray bytes;
        const auto text = [&](const QByteArray& utf8) { bytes.append(static_cast<char>(utf8.size())).append(utf8); };
        text(tag);
        text(version);
        AppendLittleEndian(bytes, 2);
        // Both entries describe 3 x 5 cells: 300 / 100 and 300 / 90 each give 3 whole columns, and
        // 50 / 10 gives 5 rows. That makes 15 frames, which is why a count of 14 is damage.
        for (const int cellWidth : {100, 90}) {
            text(digest);
            for (const int number : {cellWidth, 10, 300, 50, frameCount}) AppendLittleEndian(bytes, number);
            for (int frame = 0; frame < frameCount; ++frame) {
                for (const float real : {1.F, 2.F, 3.F, top, 0.F, 0.25F, 0.5F, 1.F}) AppendLittleEndian(bytes, real);
            }
        }
        // The cut is made before compression, so the gzip stream itself stays whole and only its
        // content ends early.
        return Gzip(bytes.chopped(cutShortBy));
    }

    // The hash is computed from the same bytes that are read, so a changed field passes the hash
    // check and has to be caught while the content is parsed.
    FrameLayoutTable Read() const { return FrameLayoutTable::Read(Bytes(), Sha256Hex(Bytes()), "7"); }
};

TEST(FrameLayoutTable, FindsASheetByDigestCellSizeAndDecodedSize) {
    const FrameLayoutTable table = TableSource().Read();
    const QString digest(64, 'a');
    EXPECT_EQ(table.Size(), 2U);
    const SheetLayout* sheet = table.Find(digest, {100, 10}, {300, 50});
    ASSERT_TRUE(sheet);
    // Frame 14 is the last one, so a slip in the record size would show here. The four padding
    // numbers are stored as left, bottom, right, top: 1, 2, 3, 4.
    EXPECT_EQ(sheet->frames.at(14).padding, (Insets{.left = 1, .top = 4, .right = 3, .bottom = 2}));
    EXPECT_EQ(sheet->frames.at(14).uv, (Rect{{0, 0.25F}, {0.5F, 1}}));

    EXPECT_FALSE(table.Find(QString(64, 'b'), {100, 10}, {300, 50}));
    EXPECT_FALSE(table.Find(digest, {50, 10}, {300, 50}));
    EXPECT_FALSE(table.Find(digest, {100, 10}, {300, 51}));
}

TEST(FrameLayoutTable, AnyDamageEmptiesTheWholeTable) {
    const TableSource damaged[] = {{.tag = "OTHER"},   {.version = "8"}, {.digest = "short"},
                                   {.frameCount = 14}, {.top = NAN},     {.cutShortBy = 1}};
    for (const TableSource& source : damaged) EXPECT_EQ(source.Read().Size(), 0U) << &source - damaged;
    EXPECT_EQ(FrameLayoutTable::Read(TableSource().Bytes(), QString(64, '0'), "7").Size(), 0U);
}

}  // namespace
}  // namespace tovrel
