/*
 * Tests the GIF encoder by reading its output back with Qt, and the choice and export of a knot's
 * frames built on top of it. A picture and its cell rectangles go through the encoder, and Decode
 * returns the frames, delays and loop count for comparison. Two tests look at raw bytes instead,
 * because a decoder would hide how codes are packed or a delay is stored.
 */
#include <random>

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

#include "player/gif/lzw.h"
#include "player/share/knot_gif.h"
#include "player/sheet_fixtures.h"
#include "support/fake_device.h"

namespace tovrel {
namespace {

struct DecodedGif {
    std::vector<QImage> frames;
    std::vector<int> centiseconds;
    /// -1 for ever.
    int loops = 0;
};

/// Qt's decoder shares no code with our encoder.
DecodedGif Decode(QByteArray bytes) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "gif");
    DecodedGif gif{.loops = reader.loopCount()};
    // Reading stops at the first null image, which means the end or an error alike. A damaged file
    // thus shows up only as missing frames, so the tests check the count or use a checked index.
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read()) {
        gif.frames.push_back(frame);
        gif.centiseconds.push_back(reader.nextImageDelay() / 10);
    }
    return gif;
}

QByteArray EncodeWhole(const QImage& picture, const SpriteGifEncoder::Options& options) {
    // The whole picture serves as the only cell, which gives a GIF of one frame.
    return SpriteGifEncoder::Encode(picture, std::array{picture.rect()}, options);
}

TEST(Gif, PacksCodesFromTheLowestBit) {
    QByteArray data;
    gif::WriteImageData(data, std::array<std::uint8_t, 3>{});
    // Three zero pixels become the codes 256 (clear), 0, 258 (the pair just learnt) and 257 (end).
    // At nine bits each that is 36 bits, hence a block of five bytes between the code size and the
    // closing zero.
    EXPECT_EQ(data.toHex(' ').toStdString(), "08 05 00 01 08 0c 08 00");
}

TEST(Gif, NoiseSurvivesEveryCodeWidthAndTableReset) {
    // Eight colours in equal parts each get entries of their own, so the picture must come back exactly.
    std::vector<QRgb> pixels(256 * 256);
    // The three lowest bits of the index choose the colour, which gives eight colours with 8192
    // pixels each. Shuffling leaves few repeats, so the code table keeps filling up.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = qRgb(i & 1 ? 255 : 0, i & 2 ? 200 : 0, i & 4 ? 99 : 0);
    std::ranges::shuffle(pixels, std::mt19937(7));
    // The image uses the vector's memory without copying it, so the pixels must outlive the image.
    const QImage noise(reinterpret_cast<const uchar*>(pixels.data()), 256, 256, QImage::Format_RGB32);

    const DecodedGif gif = Decode(EncodeWhole(noise, {.maxWidth = 256}));
    ASSERT_EQ(gif.frames.size(), 1U);
    // QImage treats pictures of different formats as unequal, so the decoded frame is first
    // brought to the format of the original.
    EXPECT_TRUE(gif.frames[0].convertToFormat(QImage::Format_RGB32) == noise);
}

TEST(Gif, SizeFollowsTheBackgroundOrTheCell) {
    const QImage cell = Filled({40, 64}, Qt::red);
    const struct {
        SpriteGifEncoder::Options options;
        QSize size;
    } cases[] = {
        {{.maxWidth = 640}, {640, 1024}},
        {{.maxWidth = 640, .background = Filled({108, 192}, Qt::blue)}, {640, 1138}},
        {{.maxWidth = 2000, .background = Filled({100, 1}, Qt::blue)}, {1280, 13}},
        {{.maxWidth = 0}, {1, 2}},
    };
    for (const auto& [options, size] : cases) EXPECT_EQ(Decode(EncodeWhole(cell, options)).frames.at(0).size(), size);
}

TEST(Gif, CellStandsUprightInsideAMarginOfTintedBackground) {
    QImage cell = Filled({100, 100}, Qt::transparent);
    // The painter is a temporary and ends with this statement, so the painting is finished before
    // the cell is encoded.
    QPainter(&cell).fillRect(0, 0, 100, 50, Qt::red);
    const SpriteGifEncoder::Options options{
        .maxWidth = 100, .background = Filled({10, 10}, Qt::cyan), .backgroundTint = {1, 0, 1, 1}};

    const QImage frame = Decode(EncodeWhole(cell, options)).frames.at(0);
    // Row 10 is red but row 5 is not, so the margin ends between them. The tint removes green from
    // cyan and leaves blue, which shows in the margin and through the transparent lower half;
    // without a background that half is white.
    EXPECT_EQ(frame.pixel(50, 10), qRgb(255, 0, 0));
    EXPECT_EQ(frame.pixel(50, 5), qRgb(0, 0, 255));
    EXPECT_EQ(frame.pixel(50, 70), qRgb(0, 0, 255));
    EXPECT_EQ(Decode(EncodeWhole(cell, {.maxWidth = 100})).frames.at(0).pixel(50, 70), qRgb(255, 255, 255));
}

TEST(Gif, DelaysAreClampedAndBadFramesRefused) {
    const QImage dot = Filled({1, 1}, Qt::red);
    // After the header, the loop extension and the start of the first graphic control extension.
    constexpr int DelayAt = 13 + 19 + 4;
    EXPECT_EQ(EncodeWhole(dot, {.maxWidth = 1}).mid(DelayAt, 2).toHex(), "0100");
    // The delay is stored low byte first, so 0100 above means 1. Here the only frame is also the
    // last and gets 65000 + 1000, which exceeds two bytes and is held at 65535.
    EXPECT_EQ(EncodeWhole(dot, {1, 65000, {}, Color::White(), 1000}).mid(DelayAt, 2).toHex(), "ffff");
    EXPECT_TRUE(SpriteGifEncoder::Encode(dot, {}, {}).isEmpty());
    // An empty list of cells yields no bytes, whereas a cell that reaches beyond the picture
    // throws.
    EXPECT_THROW(SpriteGifEncoder::Encode(dot, std::array{QRect(0, 0, 2, 1)}, {}), std::out_of_range);
}

TEST(KnotGif, ChoosesFramesEvenlyFromFirstToLast) {
    const std::vector<int> many = ChooseFrames(60, 48);
    // Frame i is i * 59 / 47 rounded: 1.26 gives 1, 2.51 gives 3 and 7.53 gives 8. The last one,
    // 47 * 59 / 47, is exactly 59.
    EXPECT_EQ(std::vector(many.begin(), many.begin() + 7), (std::vector{0, 1, 3, 4, 5, 6, 8}));
    EXPECT_EQ(many.size(), 48U);
    EXPECT_EQ(many.back(), 59);
    EXPECT_EQ(ChooseFrames(3, 48), (std::vector{0, 1, 2}));
    // A limit of 0 is raised to one frame, and a large one is cut to 120.
    EXPECT_EQ(ChooseFrames(3, 0), std::vector{0});
    EXPECT_EQ(ChooseFrames(500, 500).size(), 120U);
}

TEST(KnotGif, HoldsTheVisibleCellsInOrderAndRestsOnTheLast) {
    const FakeDevice device;
    PackagePicture("700x640/reef.png", NumberedSheet({700, 640}, {2, 2}, 3));
    PackagePicture("400x640/blank.png", NumberedSheet({400, 640}, {1, 1}, 0));
    const SpriteGifEncoder::Options options{.maxWidth = 70, .delayCentiseconds = 32, .finalPauseCentiseconds = 200};

    ASSERT_EQ(WriteKnotGif("reef", 48, options), CachePath("knot_reef.gif"));
    const DecodedGif gif = Decode(Files::Read(CachePath("knot_reef.gif")));
    // The sheet has four cells of which three are filled, so the blank one gives no frame. The
    // last delay is 32 + 200.
    ASSERT_EQ(gif.centiseconds, (std::vector{32, 32, 232}));
    EXPECT_EQ(gif.loops, -1);
    // A cell of 350 x 320 shrinks to 70 x 64, so this pixel is its centre.
    for (int index = 0; index < 3; ++index) EXPECT_EQ(gif.frames[index].pixel(35, 32), FrameColour(index).rgb());

    // No picture, a picture without visible cells, an empty id and an id that climbs out of its
    // folder all end without a GIF.
    for (const char* id : {"blank", "missing", "", "../700x640/reef"})
        EXPECT_FALSE(WriteKnotGif(id, 48, options)) << id;
}

}  // namespace
}  // namespace tovrel
