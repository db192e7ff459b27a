/*
 * Checks how the saved colour pairs are loaded from preferences. The current key comes first, then
 * a document under the legacy key, then the single colours of an older player, and finally the
 * defaults. The tests fill these sources with differing values, so that the loaded result shows
 * which one was used.
 */
#include "settings/colour_pairs.h"

#include <gtest/gtest.h>

#include "engine/io/preferences.h"
#include "support/fake_device.h"
#include "support/log_capture.h"

namespace tovrel {
namespace {

constexpr const char* Key = SavedColourPairs::PrefKey;
constexpr const char* LegacyKey = "RopePicker.Presets.v1";

// The hue is passed as text, so that it goes into the document exactly as written, even out of
// range. The y of -0.2 is out of range in each document.
QString Document(int selected, const char* hue = "0.5") {
    return QString(R"({"selected":%1,"custom1":{"first":{"x":%2,"y":-0.2,"z":1}},"custom2":{}})")
        .arg(selected)
        .arg(hue);
}

class ColourPairsTest : public testing::Test {
protected:
    FakeDevice device_;
    LogCapture log_;
};

TEST_F(ColourPairsTest, WhatIsSavedComesBackExactlyAndWinsOverTheLegacyKey) {
    SavedColourPairs pairs;
    pairs.selected = 2;
    // Neither number has a short exact decimal form, so rounding while saving would make the
    // comparison fail.
    pairs.custom2.second = {0.123456F, 1.0F / 3, 1};
    pairs.Persist();
    Device::Install(device_);
    Preferences::SetString(LegacyKey, Document(1));
    EXPECT_EQ(SavedColourPairs::Load(), pairs);
}

TEST_F(ColourPairsTest, ALegacyDocumentIsBroughtIntoRangeAndCopiedOnce) {
    Preferences::SetString(LegacyKey, Document(7, "1.5"));
    const SavedColourPairs pairs = SavedColourPairs::Load();
    // Each value moves to the nearest allowed one: selected 7 becomes 2, hue 1.5 becomes 1 and y
    // -0.2 becomes 0.
    EXPECT_EQ(pairs.selected, 2);
    EXPECT_EQ(pairs.custom1.first, (ColourVector{1, 0, 1}));
    EXPECT_EQ(FromJsonText<SavedColourPairs>(Preferences::GetString(Key)), pairs);
    EXPECT_EQ(Preferences::GetString(LegacyKey), Document(7, "1.5"));
}

TEST_F(ColourPairsTest, AnUnusableDocumentIsPassedOverAndKept) {
    // The number is the count of warnings: valid JSON without two usable pairs is passed over
    // silently, and only broken JSON is logged.
    const std::pair<QString, int> cases[] = {
        {R"({"selected":2,"custom1":{}})", 0},
        {R"({"selected":2,"custom1":{},"custom2":null})", 0},
        {R"({"custom1":{},"custom2":)", 1},
    };
    Preferences::SetString(LegacyKey, Document(1));
    for (const auto& [text, warnings] : cases) {
        Preferences::SetString(Key, text);
        // A 1 can come only from the legacy document, as the unusable ones say 2 or nothing.
        EXPECT_EQ(SavedColourPairs::Load().selected, 1);
        EXPECT_EQ(log_.Take("original value retained"), warnings);
        EXPECT_EQ(Preferences::GetString(Key), text);
    }
}

TEST_F(ColourPairsTest, AnOlderPlayersColoursBecomeCustom1WithoutBeingStored) {
    EXPECT_EQ(SavedColourPairs::Load(), SavedColourPairs());
    Preferences::SetInt("RopePicker.CustomColours", 1);
    Preferences::SetString("RopePicker.FirstColour", "#FF0000");
    Preferences::SetString("RopePicker.SecondColour", "#nonsense");

    SavedColourPairs expected{.selected = 1};
    // Pure red is hue 0 with full saturation and value. The unreadable second colour keeps its
    // default.
    expected.custom1.first = {0, 1, 1};
    EXPECT_EQ(SavedColourPairs::Load(), expected);
    EXPECT_FALSE(Preferences::HasKey(Key));

    SavedColourPairs::SetPlayerColoursInForce(true);
    EXPECT_EQ(SavedColourPairs::Load(), SavedColourPairs()) << "this version's player chose them for itself";
}

}  // namespace
}  // namespace tovrel
