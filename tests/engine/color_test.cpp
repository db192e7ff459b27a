/*
 * Takes colours from hex text through HSV and back to the same six digits, and makes sure that
 * malformed hex is refused.
 */
#include "engine/base/color.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace tovrel {
namespace {

TEST(Color, SurvivesTextAndHsv) {
    for (const char* hex : {"000000", "FFFFFF", "CAB738", "46411E", "FF0080", "00FF7F", "1020F0"}) {
        const Color color = Color::Parse(QString("#") + hex).value();
        EXPECT_EQ(Color::FromHsv(color.ToHsv()).ToHex(), hex);
    }
    // A short digit is doubled, so the alpha digit 8 becomes 0x88, which is 136.
    EXPECT_EQ(Color::Parse("#F008"), Color::Bytes(255, 0, 0, 136));
    for (const char* bad : {"", "#", "#12345", "#GGGGGG", "CAB738"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
}

}  // namespace
}  // namespace tovrel
