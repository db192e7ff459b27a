/*
 * Draws a sample model through a scene camera and judges the pictures by single pixels, by
 * comparison with each other and by the revision of the camera's target. The fixture builds a
 * scene with one model and one camera, and Frame runs a whole scene frame before it returns the
 * picture. Two further groups call DrawPicture directly: one draws on two threads at once, the
 * other runs in a child process without a graphics driver.
 */
#include "engine/render/scene_camera.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "support/sample_model.h"

namespace tovrel {
namespace {

/// Looks at the sample from +x, so that the yellow bar is on the left and the green one on the right.
class SceneCameraTest : public testing::Test {
protected:
    SceneCameraTest() {
        camera_.size = {100, 100};
        camera_.lens = {.orthographic = true, .orthographicSize = 2};
        Spatial& eye = Spatial::Of(camera_.Object());
        eye.local.position = {5, 0, 0};
        eye.LookAt({});
        scene_.Begin();
    }

    QImage Frame() {
        // The three phases run in this order before the picture is read, so it shows changes made
        // just before the call.
        scene_.Update();
        scene_.LateUpdate();
        scene_.EndFrame();
        return camera_.Target()->Pixels();
    }

    bool FrameRedraws() {
        // Compares revisions and not pixels, so a needless redraw that gives the same picture is
        // noticed too.
        const auto before = camera_.Target()->Revision();
        Frame();
        return camera_.Target()->Revision() != before;
    }

    // The scene comes first because the members below add their objects to its root. They are
    // references into that scene and own nothing.
    Scene scene_;
    SceneObject& model_ = AddModel(Scene::Root(), "Knot", std::make_shared<Model>(SampleModel()));
    MeshView& bars_ = *model_.GetInChildren<MeshView>();
    ModelAnimator& animator_ = *model_.Child(0).Get<ModelAnimator>();
    SceneCamera& camera_ = Scene::Root().AddChild("Camera").Add<SceneCamera>();
};

TEST_F(SceneCameraTest, ShowsThePoseUprightAndTheRightWayRound) {
    const QImage rest = Frame();
    // The corner lies outside the model and must stay fully transparent.
    EXPECT_EQ(rest.pixel(5, 5), 0U);
    EXPECT_GT(qRed(rest.pixel(42, 60)), qGreen(rest.pixel(42, 60)));
    EXPECT_GT(qGreen(rest.pixel(57, 60)), 2 * qRed(rest.pixel(57, 60)));

    ASSERT_TRUE(animator_.Play("Tie", 1));
    const QImage leaning = Frame();
    // Rows 28 and 72 are both 22 from the middle row, 50. A picture drawn upside down would swap
    // the two results.
    EXPECT_EQ(qAlpha(leaning.pixel(19, 28)), 255);
    EXPECT_EQ(qAlpha(leaning.pixel(19, 72)), 0);
}

TEST_F(SceneCameraTest, AMirroredModelIsLitLikeTheOriginal) {
    // With one material on both bars, any difference between the pictures comes from the lighting.
    // A negative scale reverses the winding of the triangles, which could turn their lit sides
    // away.
    bars_.materials[1] = bars_.materials[0];
    const QImage original = Frame();
    Spatial::Of(model_).local.scale.setZ(-1);
    const QImage mirrored = Frame();
    for (const int x : {40, 42, 44, 55, 57, 59}) {
        EXPECT_NEAR(qRed(mirrored.pixel(x, 60)), qRed(original.pixel(x, 60)), 3) << x;
    }
}

TEST_F(SceneCameraTest, RedrawsAfterEveryKindOfChangeAndOnlyThen) {
    // The first entry changes nothing: it covers the very first frame, which must replace the
    // target's initial picture. Each later one alters a single thing, on top of those before it.
    const std::function<void()> changes[] = {
        [] {},
        [&] { animator_.Play("Tie", 0.5F); },
        [&] {
            Spatial::Of(model_).TurnAboutWorldAxis({0, 1, 0}, 20);
        },
        [&] { bars_.materials[0]->color = Color::Black(); },
        [&] { bars_.materials[1]->texture->SetPixels(Texture::Filled(1, 1, Color::White())->Pixels()); },
        [&] { bars_.overrides[1].color = Color::Hex(0xFF0000); },
        [&] { Scene::Root().AddChild("Lamp").Add<SceneLight>().intensity = 0.2F; },
        [&] { MoveToLayer(model_, 28); },
    };
    for (const auto& change : changes) {
        const QImage before = camera_.Target()->Pixels();
        change();
        // The first frame after a change must look different, and the second must not redraw at
        // all. The pointer difference prints the index of the change.
        EXPECT_NE(Frame(), before) << &change - changes;
        EXPECT_FALSE(FrameRedraws()) << &change - changes;
    }
}

TEST_F(SceneCameraTest, ALargeMovingPictureIsSmoothedOnceItRests) {
    camera_.size = {1000, 1000};
    animator_.Play("Tie", 1);
    const QImage still = Frame();
    animator_.Play("Tie", 0.5F);
    Frame();
    animator_.Play("Tie", 1);
    // The pose is that of "still" again, but the frame before showed another one, so this picture
    // is not smoothed yet. The next frame finds the model at rest and matches "still", and the one
    // after has nothing left to draw.
    EXPECT_NE(Frame(), still);
    EXPECT_EQ(Frame(), still);
    EXPECT_FALSE(FrameRedraws());
}

TEST(Picture, AStrandShadesTheOneBelowOnEveryThreadAlike) {
    const auto bar = [](QVector3D position, float degrees) {
        const Model model{.nodes = {{.mesh = Mesh::Cylinder()}}};
        const Placement placement{position, QQuaternion::fromAxisAndAngle(0, 0, 1, degrees), {0.5F, 1.5F, 0.5F}};
        return ModelSurfaces(model, RestPose(model), placement.Matrix()).front();
    };
    // The second bar is turned by 90 degrees and moved 0.5 along z, so that the two cross without
    // sharing a centre.
    const std::vector<Surface> crossing{bar({}, 0), bar({0, 0, 0.5F}, 90)};
    const Shot shot{.size = {200, 200}, .lens = {.orthographic = true, .orthographicSize = 2}};

    QImage elsewhere;
    std::thread worker([&] { elsewhere = DrawPicture(crossing, shot); });
    const QImage here = DrawPicture(crossing, shot);
    // The worker writes to "elsewhere", so it must have ended before the pictures are compared.
    worker.join();
    // Rows 116 and 84 are both 16 from the middle, one on each side of the crossing, and the first
    // must be darker by more than 60.
    EXPECT_LT(qRed(here.pixel(100, 116)), qRed(here.pixel(100, 84)) - 60);
    EXPECT_EQ(here, elsewhere);
}

TEST(PictureDeathTest, WithoutADriverItSaysSoOnceAndDrawsNothing) {
    // In this style the child process starts the test program anew, so it does not inherit a
    // driver that an earlier test has loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto drawWithoutDriver = [] {
        // Has to be set before the first drawing in the process, as that is when the EGL library
        // looks for its drivers.
        qputenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent");
        // The death test matches only what the child writes to stderr, so the log is sent there.
        Log::Redirect([](Log::Level, const QString& line) { std::fprintf(stderr, "%s\n", qPrintable(line)); });
        const bool drew = !DrawPicture({}, {.size = {8, 8}}).isNull();
        // The exit code is 0 only if nothing was drawn and CanDraw3D also says no.
        std::_Exit(drew || CanDraw3D());
    };
    // The message contains "3D" once, so a second "3D" in the output would mean that it was logged
    // again.
    EXPECT_EXIT(drawWithoutDriver(), testing::ExitedWithCode(0),
                testing::AllOf(testing::HasSubstr("[3D] Models cannot be shown: no graphics driver was found."),
                               testing::Not(testing::ContainsRegex("3D.*3D"))));
}

}  // namespace
}  // namespace tovrel
