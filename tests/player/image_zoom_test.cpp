/*
 * Tests zooming and dragging of a picture inside a smaller window, using simulated touches on a
 * stage. Gestures are given in screen coordinates, and the results are read from the picture's box
 * as scale and position. Pinches change the scale between a lower and an upper limit, and that
 * scale in turn decides how far the picture may be dragged.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "player/interactive_image_zoom.h"
#include "support/fake_device.h"
#include "support/stage.h"

namespace tovrel {
namespace {

/// A picture of 200 x 200 in a window of 400 x 300 at the screen's lower left corner.
class ImageZoom : public testing::Test {
protected:
    static void Build() {
        SceneObject& window = Canvas::Create("UI").AddChild("Window", Box::At(Align::BottomLeft, {400, 300}));
        auto& zoom = window.AddChild("Picture", Box::At(Align::Center, {200, 200})).Add<interactiveimagezoom>();
        zoom.timedInfoObject = window.AddChild("Hint");
    }

    void Spread(Vec2 from, float pixels) {
        // One finger rests near the corner while the other moves sideways. A negative distance
        // brings them together.
        stage.Press({10, 10}, 0);
        stage.Press(from, 1);
        stage.MoveTo(from + Vec2{pixels, 0}, 1);
        stage.Release(1);
        stage.Release(0);
        stage.Advance(1);
    }

    FakeDevice device;
    Stage stage{Build};
    // Members are initialised in the order they are declared, so this must stay below the stage,
    // which builds the picture it refers to.
    const Box& box = Stage::At("UI/Window/Picture").box;
};

TEST_F(ImageZoom, PinchInsideTheWindowZoomsBetweenCoverAndTheLimit) {
    // To cover the window the picture needs the larger of 400 / 200 and 300 / 200. This is also
    // the lower limit, so pinching inwards changes nothing.
    EXPECT_EQ(box.scale.x, 2);
    Spread({390, 10}, -300);
    EXPECT_EQ(box.scale.x, 2);
    Spread({500, 10}, 300);
    EXPECT_EQ(box.scale.x, 2) << "one finger was outside";
    Spread({20, 10}, 250);
    EXPECT_FLOAT_EQ(box.scale.x, 2.5F);
    // The scale grows by 0.5 for 250 pixels, so 370 add 0.74 each time: 3.24, 3.98, and then 4.72,
    // which is held at 4.
    for (int pinch = 0; pinch < 3; ++pinch) Spread({20, 10}, 370);
    EXPECT_EQ(box.scale.x, 4);

    // The six pinches took at least a second each and the hint is still there; one more second
    // removes it.
    EXPECT_TRUE(Stage::At("UI/Window/Hint").IsActive());
    stage.Advance(1);
    EXPECT_FALSE(Stage::At("UI/Window/Hint").IsActive());
}

TEST_F(ImageZoom, ZoomedPictureIsDraggedUpToItsEdgeAndADoubleTapResetsIt) {
    // At scale 2 the picture is 400 high in a window of 300, yet it does not move, because
    // dragging needs a zoom beyond the starting one.
    stage.Drag({200, 100}, {200, 200});
    EXPECT_EQ(box.position, Vec2{});
    stage.Advance(1);
    Spread({20, 10}, 250);
    stage.Drag({600, 100}, {100, 100}, 0.5);
    EXPECT_EQ(box.position, Vec2{}) << "the drag began outside";
    stage.Drag({100, 100}, {390, 130}, 0.5);
    // At scale 2.5 the picture is 500 wide and overhangs the window by 50 on each side, so a drag
    // of 290 stops there. Upwards 100 would be free, and all 30 are used.
    EXPECT_NEAR(box.position.x, 50, 0.01);
    EXPECT_NEAR(box.position.y, 30, 0.01);

    stage.Tap(Vec2{50, 50});
    // No time is let pass between the two taps, so they count as a double tap.
    stage.Tap(Vec2{50, 50});
    EXPECT_EQ(box.scale.x, 2);
    EXPECT_EQ(box.position, Vec2{});
}

}  // namespace
}  // namespace tovrel
