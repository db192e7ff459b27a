/*
 * Checks how the app adapts to the display: system bars, safe area, tall screens, the iPhone
 * keyboard and a card measured late. Much of this work is spread over several frames or retried,
 * so the number of frames run before a check is part of what is tested. The fake device stands for
 * the platform and has to be set up before Run.
 */
#include "frame/display/fullscreen.h"
#include "frame/display/ios_input_field_fix.h"
#include "frame/display/no_flicker.h"
#include "frame/display/screen_fit.h"
#include "frame/small_scene.h"

namespace tovrel {
namespace {

using Display = SmallScene;

TEST_F(Display, FullscreenIsOnAtFirstAndItsBarsShrinkThePages) {
    Ref<Toggle> toggle;
    Run([&](SceneObject& ui) {
        ui.Add<setfullscreen>().fullscreenToggle = toggle = ui.Add<Toggle>();
        ui.AddChild("pages").Add<SafeAreaScaler>();
    });
    stage->Frames(2);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(device.Bars()->behaviour, SystemBars::Behaviour::TransientBySwipe);
    // With the bars hidden the pages have the full height of the canvas.
    EXPECT_FLOAT_EQ(Stage::At("UI/pages").Height(), 2400);

    toggle->SetOn(false);
    // The builder runs again and fills `toggle` anew, so the state below comes from what was
    // saved, not from the old widget.
    stage->Restart();
    stage->Frames(3);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(device.Bars()->hidden, 0);
    EXPECT_LT(Stage::At("UI/pages").Height(), 2400);
    EXPECT_NEAR(Stage::At("UI/pages").ScreenRect().min.y, Screen::SafeArea().min.y, 0.01);
}

TEST_F(Display, AWindowThatIsNotReadyIsTriedAgainOnFocus) {
    // Starts with visible bars, so that `hidden` can become nonzero only through a successful
    // attempt.
    device.Bars()->Show(SystemBars::All);
    device.barsReady = false;
    Run([](SceneObject&) {});
    // Long enough for the attempts to be given up, with a single message for all of them.
    stage->Frames(30);
    EXPECT_EQ(log.Take("Fullscreen: Android window insets are not ready."), 1);

    device.barsReady = true;
    stage->Frames(3);
    // Being ready is not enough by itself; the next attempt comes only when the window loses and
    // regains focus.
    EXPECT_EQ(device.Bars()->hidden, 0);
    stage->GetEngine().SetFocused(false);
    stage->GetEngine().SetFocused(true);
    stage->Frames(2);
    EXPECT_EQ(device.Bars()->hidden, SystemBars::All);
}

TEST_F(Display, OnlyAScreenTallerThanTheThresholdIsTall) {
    // 2700 by 1080 is a ratio of exactly 2.5 and does not count as tall; 2712, about 2.51, does.
    for (const auto& [height, match] : {std::pair{2700, 0.7F}, {2712, 0.25F}}) {
        Run([](SceneObject& ui) { ui.Add<CanvasScalerByScreen>(); }, {1080, height});
        EXPECT_EQ(Stage::At("UI").Get<Canvas>()->match, match);
        EXPECT_NEAR(Stage::At("UI").ScreenRect().Width(), 1080, 0.01);
    }
}

TEST_F(Display, TheInputFixerExistsOnlyOnAnIPhone) {
    for (const Platform platform : {Platform::Android, Platform::IPhone}) {
        device.SetPlatform(platform);
        Run([](SceneObject& ui) { ui.Add<InputField>().label = AddWords(ui, ""); });
        EventRouter::Select(&Stage::At("UI"));
        stage->Frames();
        EXPECT_EQ(device.hideKeyboardInput, platform == Platform::IPhone);
        // Selecting the canvas object leads to a focused field only on the iPhone, where the
        // platform's own input box is hidden as well.
        EXPECT_EQ(EventRouter::FocusedField() != nullptr, platform == Platform::IPhone);
    }
}

TEST_F(Display, ACardIsMeasuredOnceItHasSettled) {
    Ref<NoFlicker> steady;
    Run([&](SceneObject& ui) {
        steady = ui.Add<NoFlicker>();
        steady->card = AddHidden(ui, "card");
        steady->card->box = Box::Top(10);
        MakeColumn(*steady->card, 0, Insets::All(100));
        steady->fitter = steady->card->Add<SizeFitter>();
    });
    steady->ToggleCard(true);
    stage->Frames();
    // The first frame leaves the old height of 10; only the second measures the card, which has no
    // children and so gets 100 of padding above and below.
    EXPECT_EQ(steady->card->Height(), 10);
    stage->Frames();
    EXPECT_EQ(steady->card->Height(), 200);
}

}  // namespace
}  // namespace tovrel
