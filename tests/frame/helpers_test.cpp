/*
 * Exercises small helper components one by one: scrolling, sliders, headings, rounded tiles,
 * button relays, a spinner, a camera setting and scene switching. A scene is built with Run and
 * kept within reach through references that the builder fills. Expected values follow from the
 * canvas of 1080 by 2400 units or from the screen size given to Run. Refusals are checked through
 * the captured log.
 */
#include "engine/render/scene_camera.h"
#include "frame/helpers/knot_heading_height.h"
#include "frame/helpers/relays.h"
#include "frame/helpers/rotate_spinner.h"
#include "frame/helpers/rounded_corners.h"
#include "frame/helpers/scene_helpers.h"
#include "frame/helpers/scroll_area_fix.h"
#include "frame/helpers/scroll_helpers.h"
#include "frame/small_scene.h"

namespace tovrel {
namespace {

using Helpers = SmallScene;

TEST_F(Helpers, FlicksGatherMomentumUpToACapAndAreDampedAtTheEnds) {
    Ref<ScrollView> list;
    const auto build = [&](SceneObject& ui) {
        list = AddScrollView(ui, "list");
        // Very long content, so that a flick from the middle stays clear of both ends.
        FixHeight(list->content->AddChild("rows"), 100000);
        list->Object().Add<scrollareafix>();
    };
    Run(build, {2160, 4800});
    auto& tuner = *list->Object().Get<scrollareafix>();
    // The list glides at 1000 by itself when the finger leaves, `pixels` up and 0.1 s later.
    const auto flick = [&](float pixels, float position) {
        PointerEvent event;
        // Each flick starts from rest; what carries over from one to the next is the momentum kept
        // by the tuner.
        list->StopMovement();
        tuner.OnBeginDrag(event);
        stage->Frames(3);
        list->SetVerticalPosition(position);
        list->velocity = {0, 1000};
        event.position.y = pixels;
        tuner.OnEndDrag(event);
        return list->velocity.y;
    };
    // A movement this short is not boosted, and the list keeps its own speed.
    EXPECT_EQ(flick(6, 0.5F), 1000);
    EXPECT_NEAR(flick(500, 0.5F), 4255, 1);
    // The same flick straight afterwards adds to the previous one and reaches the cap of 7200.
    EXPECT_EQ(flick(500, 0.5F), 7200);
    // Lets the gathered momentum lapse. The next flick then starts from 4255 again and, so near
    // the end of the list, is damped to 0.65 of it, about 2765.8.
    stage->Advance(0.5);
    EXPECT_NEAR(flick(500, 0.97F), 2765.8, 1);

    list->StopMovement();
    stage->Frames();
    // Once stopped, the list must not be set moving again by the tuner in the next frame.
    EXPECT_EQ(list->velocity.y, 0);
}

TEST_F(Helpers, ARowIsScrolledToTheTopAndBlinked) {
    Ref<scrollOnButtonClick> finder;
    Ref<Image> row;
    const auto build = [&](SceneObject& ui) {
        // 300 of padding and a row of 2000 make 2300 units of content in a view of 1300, so 1000
        // can be scrolled. Bringing the row to the top takes 300 of them, hence position 1 - 0.3 =
        // 0.7.
        ScrollView& list = AddScrollView(ui, "list", 1, 0, {.top = 300});
        FixHeight((row = AddImage(*list.content, "row", Color::Black()))->Object(), 2000);
        list.Object().Add<resetscrollview>().scrollRect = list;
        finder = ui.Add<scrollOnButtonClick>();
        finder->scrollRect = list;
        finder->content = list.content;
    };
    Run(build, {1080, 1300});
    finder->ScrollToAndHighlight(&row->Object());
    int blinks = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const Color before = row->color;
        stage->Frames();
        // Counts only changes into the highlight colour, so a blink that lasts several frames
        // counts once.
        if (before != row->color && row->color == finder->highlightColor) ++blinks;
    }
    EXPECT_EQ(blinks, 3);
    EXPECT_EQ(row->color, Color::Black());
    EXPECT_NEAR(finder->scrollRect->VerticalPosition(), 0.7, 0.001);

    Stage::At("UI/list").SetActive(false);
    // Activating the list again sends it back to its top.
    Stage::At("UI/list").SetActive(true);
    EXPECT_NEAR(finder->scrollRect->VerticalPosition(), 1, 0.001);
}

TEST_F(Helpers, ASliderIsRememberedAcrossRuns) {
    Ref<Slider> slider;
    Run([&](SceneObject& ui) {
        (slider = ui.Add<Slider>())->maxValue = 8;
        ui.Add<remembersliderpos>();
    });
    // Without a saved value the slider starts in the middle of 0 to 8, and this default is not
    // written to the preferences.
    EXPECT_EQ(slider->Value(), 4);
    EXPECT_FALSE(Preferences::HasKey(remembersliderpos::SliderPercentKey));
    slider->SetValue(2);
    stage->Restart();
    stage->Frames();
    EXPECT_EQ(slider->Value(), 2);
}

TEST_F(Helpers, ALongHeadingGrowsDownward) {
    Run([](SceneObject& ui) {
        SceneObject& heading = AddWords(ui, QString("A long heading. ").repeated(20)).Object();
        heading.box = Box::At(Align::Center, {600, 100});
        heading.Add<KnotHeadingHeight>();
    });
    EXPECT_TRUE(Stage::At("UI/label").Get<Label>()->Fits());
    // The box is centred at 1200 and 100 high, so its top is at 1250. It stays there while the
    // heading grows.
    EXPECT_NEAR(Stage::At("UI/label").ScreenRect().max.y, 1250, 0.01);
}

TEST_F(Helpers, TilesRoundTheirOuterCornersAndFillTheInnerOne) {
    // An L of three tiles around an empty cell at the top right.
    Run([](SceneObject& ui) {
        AddImage(ui, "ground", Color::Black());
        for (const Vec2 cell : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
            auto& tile = ui.AddChild("tile", Box::At(Align::BottomLeft, {200, 200}, cell * 200)).Add<TileManager>();
            tile.activeColor = Color::White();
            // Three tiles are active; the fourth has to paint the inner corner of the L although
            // it is off.
            tile.isActive = cell != Vec2{1, 1};
        }
    });
    // The middle of a tile, two tile corners that stay square because a neighbour adjoins them,
    // and a point just inside the empty cell, where the inner corner is filled.
    for (const Vec2 filled : {Vec2{100, 100}, {196, 4}, {4, 204}, {204, 204}}) {
        EXPECT_EQ(stage->ColorAt(filled), Color::White()) << filled.x << ", " << filled.y;
    }
    // Three outer corners that are rounded off, then the middle and a far corner of the empty
    // cell.
    for (const Vec2 empty : {Vec2{4, 4}, {396, 196}, {196, 396}, {300, 300}, {396, 204}}) {
        EXPECT_EQ(stage->ColorAt(empty), Color::Black()) << empty.x << ", " << empty.y;
    }
}

TEST_F(Helpers, ControlsDriveACornerMaterial) {
    Ref<MaterialManager> panel;
    Run([&](SceneObject& ui) {
        AddImage(ui, "card", Color::White()).Object().Add<roundedrectangle>().cornerRadius = 0.4F;
        panel = ui.Add<MaterialManager>();
        panel->roundedSquare = std::make_shared<CornerMaterial>();
        // Two toggles serve five controls: the one that is off drives three corners, the one that
        // is on drives the fourth and the inversion. That gives the two true values expected
        // below.
        panel->TopLeftToggle = panel->BottomLeftToggle = panel->BottomRightToggle = ui.Add<Toggle>();
        (panel->TopRightToggle = panel->InvertToggle = ui.Add<Toggle>())->SetOn(true);
        (panel->RoundnessSlider = ui.Add<Slider>())->SetValue(0.1F);
    });
    EXPECT_EQ(*panel->roundedSquare, (CornerMaterial{0.1F, false, true, false, false, true}));
    // The card has a material of its own, which the panel must leave alone.
    EXPECT_EQ(Stage::At("UI/card").Get<CornerShape>()->material->radius, 0.4F);
}

TEST_F(Helpers, RelaysPassClicksPicturesAndTextsOn) {
    Run([](SceneObject&) {});
    SceneObject& ui = Stage::At("UI");
    auto& changer = ui.Add<textchanger>();
    changer.label = AddWords(ui, "");
    auto& passer = ui.Add<buttonpasser>();
    passer.button1 = AddButton(ui, "first", Color::White());
    passer.button2 = AddButton(ui, "second", Color::White());
    passer.passImageColor = true;
    // Black inside a white button: the second button ends up black, so the colour passed on is the
    // inner icon's and not the button's own.
    const Image& icon = AddPicture(passer.button1->Object(), "icon", Sprite::Icon("star"), Color::Black());
    passer.button1->onClick.Bind(changer, "SetLabelText", &textchanger::SetLabelText, QString("passed"));
    // Passing replaces the second button's listeners, so this one must be gone by the time of the
    // tap.
    passer.button2->onClick.Connect([] { ADD_FAILURE() << "the old listener stayed"; });
    passer.PassButton1ToButton2();
    stage->Tap("UI/second");
    EXPECT_EQ(changer.label->text, "passed");
    EXPECT_EQ(ui.Find<Image>("second")->color, Color::Black());

    auto& pictures = ui.Add<ChangeImage>();
    pictures.CanvastoPassImageTo = ui.Find("second");
    pictures.PassImage2(&icon.Object());
    // The canvas object has no image: the call is logged, and the sprite passed just before stays.
    pictures.PassImage2(&ui);
    EXPECT_EQ(ui.Find<Image>("second")->sprite, icon.sprite);
    EXPECT_EQ(log.Take("the source object has no image"), 1);
    ui.Add<ReceiveImage>().Receive(&icon.Object());
    EXPECT_EQ(log.Take("Image Received"), 1);
}

TEST_F(Helpers, ASpinnerTurnsClockwiseAndACameraSeesFar) {
    Run([](SceneObject& ui) {
        ui.AddChild("spinner").Add<RotateSpinner>();
        // The far clip distance is set even on a camera that is switched off.
        ui.Add<SceneCamera>().SetEnabled(false);
        ui.Add<ExtendClip>();
    });
    stage->Frames(14);
    // A negative angle is clockwise.
    EXPECT_NEAR(Stage::At("UI/spinner").box.rotation, -90, 0.01);
    EXPECT_EQ(Stage::At("UI").Get<SceneCamera>()->lens.farClip, 10000);
}

TEST_F(Helpers, OnlyAnotherSceneThatExistsIsLoaded) {
    std::vector<int> loaded;
    Ref<SwitchScenes> switcher;
    Run([&](SceneObject& ui) {
        switcher = AddButton(ui, "go", Color::White()).Object().Add<SwitchScenes>();
        // Two scenes, numbered 0 and 1, with 0 as the current one.
        switcher->scenes = {2, 0, [&](int scene) { loaded.push_back(scene); }};
    });
    EXPECT_FALSE(switcher->Object().Get<Button>()->interactable);
    // -1 and 2 are each refused with a message, and 1 is loaded. Press() does this check itself,
    // whatever the state of the button.
    for (const int scene : {-1, 2, 1}) {
        switcher->sceneNum = scene;
        switcher->Press();
    }
    EXPECT_THAT(loaded, testing::ElementsAre(1));
    EXPECT_EQ(log.Take("no negative scenes") + log.Take("scene doesn't exist"), 2);
}

}  // namespace
}  // namespace tovrel
