/*
 * Checks the recolouring of two-strand ropes and the mask that tells the strands apart, on small
 * pictures whose expected pixels can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "player/colours/rope_two_color_texture.h"
#include "player/sheet_fixtures.h"

namespace tovrel {
namespace {

QImage Row(const std::vector<QRgb>& pixels) {
    QImage row(static_cast<int>(pixels.size()), 1, QImage::Format_ARGB32);
    for (int x = 0; x < row.width(); ++x) row.setPixel(x, 0, pixels[x]);
    return row;
}

TEST(TwoColourTexture, WarmerStrandTakesTheFirstColourAndShadingSurvives) {
    RopeTwoColorTexture rope(Texture(Row({qRgb(0, 0, 240), qRgb(200, 100, 0), qRgb(100, 50, 0), qRgb(0, 0, 240)})));
    rope.UpdateColours(Color::Bytes(0, 150, 0), Color::Bytes(90, 0, 90));

    const QImage& painted = rope.Output()->Pixels();
    EXPECT_EQ(painted.pixel(0, 0), qRgb(90, 0, 90));
    // The two orange pixels have brightness 200 and 100, on average 150. The expected greens keep
    // that ratio: 150 * 200 / 150 = 200 and 150 * 100 / 150 = 100. The blue pixels both equal
    // their average, so they take the second colour unchanged.
    EXPECT_EQ(painted.pixel(1, 0), qRgb(0, 200, 0));
    EXPECT_EQ(painted.pixel(2, 0), qRgb(0, 100, 0));
}

TEST(TwoColourTexture, RepaintsOnlyForNewColoursAndCapsItsSize) {
    RopeTwoColorTexture rope(Texture(Filled({4096, 4}, Qt::red)));
    // Only the side above the limit shrinks: the height stays 4 instead of being halved with the
    // width.
    EXPECT_EQ(rope.Output()->Pixels().size(), QSize(2048, 4));
    rope.UpdateColours(Color::White(), Color::Black());
    const auto revision = rope.Output()->Revision();
    rope.UpdateColours(Color::White(), Color::Black());
    EXPECT_EQ(rope.Output()->Revision(), revision);
    rope.UpdateColours(Color::White(), Color::White());
    EXPECT_NE(rope.Output()->Revision(), revision);
}

TEST(TwoColourMask, NearlyEqualOrInvisibleStrandsAreOneColour) {
    for (const QImage& source : {Row({qRgb(255, 0, 0), qRgb(255, 20, 0)}), Row({0x00FF0000, 0x000000FF})}) {
        const TwoColourMask mask = BuildMask(source);
        // Green marks the second strand in the mask, so a sum of 0 means that neither pixel was
        // given to it.
        EXPECT_EQ(qGreen(mask.pixels.pixel(0, 0)) + qGreen(mask.pixels.pixel(1, 0)), 0);
        EXPECT_EQ(qAlpha(mask.pixels.pixel(1, 0)), qAlpha(source.pixel(1, 0)));
        EXPECT_EQ(mask.secondBrightness, 1);
    }
    EXPECT_THROW(BuildMask({}), std::invalid_argument);
}

}  // namespace
}  // namespace tovrel
