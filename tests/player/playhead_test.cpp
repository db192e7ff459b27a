/*
 * Pins the arithmetic of the playhead and of the gestures without starting the app. Positions are
 * seconds for a clip and frame numbers for a sheet.
 */
#include "player/viewer/playhead.h"

#include <gtest/gtest.h>

#include "player/gesture_sensitivity.h"

namespace tovrel {
namespace {

TEST(Playhead, ClipStartsAtItsEndAndPlaysOnceFromTheStart) {
    Playhead clip = Playhead::ForClip(3);
    EXPECT_EQ(clip.Position(), 3);
    clip.Toggle();
    // Toggling at the end starts over from 0, and 2 seconds at 0.75 make 1.5.
    clip.Advance({.seconds = 2, .speed = 0.75F});
    EXPECT_EQ(clip.Position(), 1.5F);

    clip.Toggle();
    clip.Advance({.seconds = 1});
    clip.Toggle();
    EXPECT_EQ(clip.Position(), 1.5F) << "a pause keeps the place";
    clip.Advance({.seconds = 9});
    EXPECT_EQ(clip.Position(), 3);
    EXPECT_FALSE(clip.IsPlaying());
}

TEST(Playhead, LoopShowsTheLastFrameThenHoldsThenStartsOver) {
    Playhead sheet = Playhead::ForFrames(3, 1);
    sheet.Toggle();
    std::vector<float> positions;
    for (int second = 0; second < 6; ++second) {
        sheet.Advance({.seconds = 1, .loop = true});
        positions.push_back(sheet.Position());
    }
    // Frame 2 is reached at the second call and kept for two more, then the fifth shows frame 0.
    EXPECT_EQ(positions, (std::vector<float>{1, 2, 2, 2, 0, 1}));
    EXPECT_TRUE(sheet.IsPlaying());
}

TEST(Playhead, LoopWithoutAHoldStartsOverAtOnce) {
    Playhead clip = Playhead::ForClip(1);
    clip.Toggle();
    clip.Advance({.seconds = 1, .loop = true, .loopEndDwellSeconds = 0});
    EXPECT_EQ(clip.Position(), 0);
    EXPECT_TRUE(clip.IsPlaying());
}

TEST(Playhead, SheetNeverSkipsAFrameAndShowsTheNearestOne) {
    Playhead sheet = Playhead::ForFrames(10, 0.1F);
    sheet.Toggle();
    // Fifty frames' worth of time still moves the sheet by one.
    sheet.Advance({.seconds = 5});
    EXPECT_EQ(sheet.Position(), 1);
    // Halves go to the even frame, and seeks outside 0 to 9 stop at the ends.
    for (const auto& [asked, shown] : {std::pair{2.5F, 2.0F}, {3.5F, 4.0F}, {99.0F, 9.0F}, {-1.0F, 0.0F}}) {
        sheet.Seek(asked);
        EXPECT_EQ(sheet.Shown(), shown);
    }
}

TEST(GestureSensitivity, ScalesWithTheRangeAndTheWidthAndStopsAtTheLimits) {
    using Gesture = KnotGestureSensitivity;
    // 20 pixels * 0.005 * a range of 10 adds 1 to the 2.
    EXPECT_FLOAT_EQ(Gesture::Swipe(2, 20, 0.005F, 0, 10), 3);
    EXPECT_EQ(Gesture::Swipe(2, -900, 0.005F, 0, 10), 0);
    EXPECT_EQ(Gesture::Swipe(7, 20, 1, 4, 4), 4);
    // A full width turns 36 degrees times the sensitivity: 350 + 36 * 2 = 422, not wrapped at 360.
    // Below, a zero width acts as 1, and 40 - 36 = 4 is raised to 5.
    EXPECT_EQ(Gesture::RotatePixels({350, 90}, {1152, 0}, 2, 1152, 5, 85), (Vec2{422, 85}));
    EXPECT_EQ(Gesture::RotatePixels({0, 40}, {1, -1}, 1, 0, 5, 85), (Vec2{36, 5}));
}

}  // namespace
}  // namespace tovrel
