/*
 * Plays, scrubs, loops, orbits and zooms an opened knot through taps, drags and wheel turns on the
 * stage. Each test starts with the Bowline model open at its end, and some then move on to a
 * sheet. The model's own clip time shows whether a gesture reached the playhead, and silhouettes
 * of the 3D picture show whether the camera or the mirroring changed. Times and distances depend
 * on the stage's clock and on the small screen that the page fixture sets.
 */
#include "player/camera_controller.h"
#include "player/page_fixture.h"

namespace tovrel {
namespace {

using namespace player_driver;

class Playing : public PlayerPageTest {
protected:
    void SetUp() override {
        PlayerPageTest::SetUp();
        Open(Installed(Knot("Bowline")));
    }

    static float ClipTime() { return Viewer().LoadedKnot()->GetInChildren<ModelAnimator>()->Time(); }
    // Goes straight to the stage, because the fixture's Tap also runs FinishLoading, while these
    // tests time what follows the tap.
    void TapPlay() { stage->Tap(Viewer().playButton->Object()); }

    /// Which pixels of the 3D picture the rope covers.
    QImage Silhouette() {
        // A frame is drawn first so that the picture shows the latest camera and pose.
        stage->Frames();
        return The<CameraController>().Object().Get<SceneCamera>()->Target()->Pixels().createAlphaMask();
    }
};

/// The share of pixels in which two silhouettes differ.
double Difference(const QImage& a, const QImage& b) {
    // Both masks must have the same size and not be empty: the loops and the division use the size
    // of the first.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) differing += a.pixelIndex(x, y) != b.pixelIndex(x, y);
    }
    return static_cast<double>(differing) / (a.width() * a.height());
}

TEST_F(Playing, PlaysFromTheStartAtTheChosenSpeedWhichSheetsShare) {
    EXPECT_EQ(ClipTime(), Viewer().Head().End());
    TapPlay();
    // Read after the tap, since the tap puts the clip back to its start and may already have moved
    // it.
    const float before = ClipTime();
    stage->Advance(1);
    EXPECT_NEAR(ClipTime() - before, 0.75, 0.03);
    EXPECT_EQ(Viewer().playButtonIcon->sprite, Viewer().pauseIcon);

    TapAlong(Viewer().speedSlider->Object(), 0.99F);
    EXPECT_FLOAT_EQ(Viewer().speedSlider->Value(), 1.3F);
    EXPECT_TRUE(Viewer().Head().IsPlaying());
    Viewer().ResetAnimationToEnd();
    EXPECT_EQ(ClipTime(), Viewer().Head().End());
    EXPECT_EQ(Viewer().playButtonIcon->sprite, Viewer().playIcon);

    Restart();
    Open(Knot("Reef Knot"));
    // Sheets have a speed scale of their own: 1.3 chosen on the model comes back as 0.3 on a
    // sheet, after a restart as well.
    EXPECT_FLOAT_EQ(Viewer().speedSlider->Value(), 0.3F);
}

TEST_F(Playing, SliderAndFastSwipePauseButASlowSwipeDoesNot) {
    TapPlay();
    TapAlong(Viewer().animationSlider->Object(), 0.5F);
    EXPECT_FALSE(Viewer().Head().IsPlaying());
    const float length = Viewer().Head().End();
    EXPECT_NEAR(ClipTime(), length / 2, 0.1);

    stage->Drag(StageCentre(), StageCentre() - Vec2{40, 0});
    // 40 pixels to the left at 0.005 of the length per pixel take 0.2 off the half: 0.5 - 0.2 =
    // 0.3.
    EXPECT_NEAR(ClipTime(), length * 0.3, 0.1);

    TapPlay();
    stage->Press(StageCentre());
    stage->MoveTo(StageCentre() + Vec2{8, 0});
    EXPECT_TRUE(Viewer().Head().IsPlaying());
    // The first move was 8 pixels and plays on; this one covers 11 more at once and counts as
    // fast.
    stage->MoveTo(StageCentre() + Vec2{19, 0});
    EXPECT_FALSE(Viewer().Head().IsPlaying());
}

TEST_F(Playing, LoopHoldsTheFinishedKnotButNotInFreeform) {
    TapTool("btn-loop");
    Restart();
    Open(Installed(Knot("Bowline")));
    const Playhead& head = Viewer().Head();
    // Starting near the end keeps the wait short.
    TapAlong(Viewer().animationSlider->Object(), 0.9F);
    TapPlay();
    ASSERT_TRUE(stage->RunUntil([&] { return ClipTime() == head.End(); }));
    // The hold lasts about two seconds. After 1.9 the knot still stands finished; after 2.2 the
    // clip has started over and run for 0.2 seconds at most.
    stage->Advance(1.9);
    EXPECT_EQ(ClipTime(), head.End());
    stage->Advance(0.3);
    EXPECT_LT(ClipTime(), 0.3);

    TapTool("btn-freeform");
    TapAlong(Viewer().animationSlider->Object(), 0.9F);
    TapPlay();
    // The loop setting is still on, but in freeform the head stops at the end.
    EXPECT_TRUE(stage->RunUntil([&] { return !head.IsPlaying(); }, 5));
}

TEST_F(Playing, NothingMovesUnderTheMenuOrWhileAnotherPageIsOpen) {
    TapAndWait("UI/screencontainer/pnl-topbar/btn-menu");
    stage->Press(StageCentre() + Vec2{100, 0});
    // Over an open page this slide of 100 pixels would scrub the clip. The finger lifts after the
    // menu has gone, so the release goes to the page below.
    stage->SlideTo(StageCentre());
    EXPECT_EQ(ClipTime(), Viewer().Head().End());
    Stage::At("UI/pnl-menu").SetActive(false);
    stage->Release();

    TapPlay();
    TapTab("btn-home");
    const float left = ClipTime();
    stage->Advance(1);
    EXPECT_EQ(ClipTime(), left);
}

TEST_F(Playing, FreeformOrbitsZoomsAndPansWithinItsLimits) {
    CameraController& camera = The<CameraController>();
    const Spatial& eye = Spatial::Of(camera.Object());
    TapTool("btn-freeform");
    stage->Drag(StageCentre(), StageCentre() + Vec2{108, 0});
    // 108 pixels are a quarter of the screen's 432, and a quarter of 36 degrees at a sensitivity
    // of 2 makes 9 * 2 = 18.
    EXPECT_NEAR(camera.yaw, 18, 0.01);
    EXPECT_LT(eye.WorldPosition().x(), -1) << "the knot turns with the finger";
    EXPECT_EQ(ClipTime(), Viewer().Head().End());

    // A drag belongs to the control it began on, so ending over the stage does not turn the
    // camera.
    stage->Drag(Viewer().animationSlider->Object().ScreenRect().Center(), StageCentre());
    EXPECT_NEAR(camera.yaw, 18, 0.01);
    stage->Wheel(StageCentre(), 20);
    EXPECT_EQ(camera.distance, camera.minDistance);

    // A high pan speed makes the small shift of the two fingers' midpoint enough to reach the pan
    // limit.
    camera.panSpeed = 1;
    stage->Press(StageCentre(), 0);
    stage->Press(StageCentre() + Vec2{40, 0}, 1);
    stage->MoveTo(StageCentre() + Vec2{20, 0}, 1);
    // The fingers close from 40 pixels apart to 20, which doubles the distance from its minimum.
    EXPECT_NEAR(camera.distance, 3, 0.01);
    // The eye plus its view direction times the distance is the point looked at; how far that lies
    // from the origin is the pan.
    EXPECT_NEAR((eye.WorldPosition() + eye.Forward() * camera.distance).length(), camera.maxPanDistance, 0.01);
}

TEST_F(Playing, EveryModelIsFramedAsTheFirstAndASheetRefusesFreeform) {
    const QImage first = Silhouette();
    TapTool("btn-freeform");
    Tap("stage/pnl-freeform/tools/btn-turnover");
    stage->Wheel(StageCentre(), -4);
    EXPECT_GT(Difference(Silhouette(), first), 0.03);

    Open(Knot("Reef Knot"));
    TapTool("btn-freeform");
    EXPECT_FALSE(Viewer().IsFreeformEnabled());
    EXPECT_TRUE(Says("Download the 3D in order to use this."));
    Open(Knot("Bowline"));
    // Exactly equal: neither the turn nor the zoom from the earlier model is left over.
    EXPECT_EQ(Difference(Silhouette(), first), 0);
}

TEST_F(Playing, LeftHandedViewIsAMirrorImageThatLastsAndTheMirrorButtonUndoes) {
    const QImage right = Silhouette();
    // The knot must not look like its own mirror image, or the comparison below would prove
    // nothing.
    ASSERT_GT(Difference(right, right.mirrored(true, false)), 0.02);
    TapTool("btn-rope");
    Tap("pnl-rope/lefthanded/Toggle");

    Restart();
    Open(Knot("Reef Knot"));
    EXPECT_EQ(Viewer().spriteDisplay->Object().box.scale.x, -1);
    Open(Installed(Knot("Bowline")));
    // A small tolerance, as edge pixels of a mirrored drawing need not match a flipped picture
    // exactly.
    EXPECT_LT(Difference(Silhouette(), right.mirrored(true, false)), 0.002);
    TapTool("btn-mirror");
    EXPECT_EQ(Difference(Silhouette(), right), 0);
}

TEST_F(Playing, SheetPlaysItsFramesInOrder) {
    EmptyPackagedFolder();
    PackagePicture("400x640/steps.png", NumberedSheet({400, 640}, {2, 2}, 3));
    Open({.id = "steps"});
    TapPlay();
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(stage->ColorAt(StageCentre()).ToQColor().rgb(), FrameColour(frame).rgb());
        // At 0.18 a pass takes 1 / 0.18 = 5.6 seconds, so a frame lasts 1.85. Looks at 0, 1.9 and
        // 3.8 seconds meet frames 0, 1 and 2, and 5.7 is past the end.
        stage->Advance(1.9);  // A pass takes a second at speed 1, and the speed is 0.18.
    }
    EXPECT_FALSE(Viewer().Head().IsPlaying());
}

TEST_F(Playing, SheetZoomsInSmallStepsAboutThePointerNeverLosesTheKnotAndADoubleTapUndoes) {
    Open(Knot("Reef Knot"));
    const SceneObject& sheet = Viewer().spriteDisplay->Object();
    const Rect room = Part("stage").ScreenRect();
    const Rect fitted = sheet.ScreenRect();
    const auto near = [](Vec2 a, Vec2 b) { return (a - b).Length() < 0.5F; };

    stage->Wheel(room.Center(), 1);
    EXPECT_NEAR(sheet.ScreenRect().Width(), fitted.Width() * 1.1F, 0.1) << "a notch is a small step";
    stage->Wheel(room.Center(), 7);
    // The sheet has to overflow the stage both ways, because a smaller one is kept in the middle
    // and could not follow the pointer.
    ASSERT_GT(sheet.ScreenRect().Height(), room.Height());
    ASSERT_GT(sheet.ScreenRect().Width(), room.Width());

    // The point of the knot under the pointer stays there.
    const Vec2 pointer = room.Center() + Vec2{40, -60};
    const Vec2 local = sheet.FromScreen(pointer);
    // Kept as a fraction of the sheet, since its size changes with the next zoom.
    const Vec2 spot{local.x / sheet.Width(), local.y / sheet.Height()};
    stage->Wheel(pointer, 2);
    EXPECT_TRUE(near(sheet.ToScreen(spot * sheet.Size()), pointer));

    // Near an edge, and outwards, the sheet never leaves a gap, or shrinks anywhere but into the middle.
    for (const Vec2 corner : {room.min + Vec2{4, 4}, room.max - Vec2{4, 4}}) {
        stage->Wheel(corner, 30);
        EXPECT_EQ(sheet.Width(), SpriteAnimation::MaxWidth);
        // The overlap equals the whole stage when the sheet covers it without a gap.
        EXPECT_EQ(sheet.ScreenRect().Intersected(room), room);
    }
    stage->Wheel(room.min + Vec2{4, 4}, -60);
    EXPECT_EQ(sheet.Width(), SpriteAnimation::MinWidth);
    EXPECT_TRUE(near(sheet.ScreenRect().Center(), room.Center()));

    stage->Wheel(pointer, 5);
    stage->Tap(pointer);
    EXPECT_NE(sheet.ScreenRect(), fitted) << "one tap is no double tap";
    stage->Tap(pointer);
    EXPECT_EQ(sheet.ScreenRect(), fitted);
}

}  // namespace
}  // namespace tovrel
