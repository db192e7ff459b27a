/*
 * Tests the colour picker together with the switching of material sets, on a small scene instead
 * of the whole app. A cylinder with one rope and one wood material stands for the knot, and the
 * picker builds its own sliders on a bare panel. Both components write to the same mesh's
 * materials, so the tests look at which materials it wears after each change. Several steps draw a
 * frame first, because changes can take effect on the next one.
 */
#include <gtest/gtest.h>

#include "engine/io/preferences.h"
#include "engine/ui/ui.h"
#include "player/colours/independent_rope_color_picker.h"
#include "player/colours/rope_colour_input_guard.h"
#include "support/fake_device.h"
#include "support/log_capture.h"
#include "support/stage.h"

namespace tovrel {
namespace {

// The name decides whether a material counts as rope. The texture is plain yellow, hue 60, so a
// recolouring is easy to measure.
std::shared_ptr<Material> Named(const QString& name) {
    return std::make_shared<Material>(Material{.name = name, .texture = Texture::Filled(2, 2, {1, 1, 0, 1})});
}

/// A picker that builds its own sliders, and a model of a rope on a wooden spar in two material sets.
class RopeColours : public testing::Test {
protected:
    void Build() {
        SceneObject& knot = Scene::Root().AddChild("3d-knot").AddChild("Knot");
        view = knot.AddChild("Part").Add<MeshView>(Mesh::Cylinder(), MaterialList{Named("Yellow"), Named("Wood")});
        sets = knot.Add<RopeTextureChange>();
        // Index 0 is the default set and 1 the dark one; in both, the rope comes first and the
        // wood second, as on the mesh.
        sets->materialSets = {{"Plain", {Named("Yellow plain"), Named("Wood plain")}},
                              {"Dark", {Named("Yellow dark"), Named("Wood dark")}}};
        SceneObject& panel = Canvas::Create("UI").AddChild("Panel");
        picker = panel.Add<IndependentRopeColorPicker>();
        picker->pickerEnabled = true;
        picker->ropeTexturePreview = panel.AddChild("Texture", Box::Top(10)).Add<TextureView>();
        picker->rope3DPreview = panel.AddChild("Rope", Box::Top(10)).Add<RopeSample>();
        sets->changeTextureButton = panel.AddChild("Change").Add<Button>();
        picker->activeKnotPreviewRawImage = panel.AddChild("Knot", Box::Top(10)).Add<TextureView>();
    }

    std::string Worn() const { return (view->materials[0]->name + ", " + view->materials[1]->name).toStdString(); }

    void SetUp() override { stage.Frames(); }

    FakeDevice device;
    LogCapture log;
    Ref<MeshView> view;
    Ref<RopeTextureChange> sets;
    Ref<IndependentRopeColorPicker> picker;
    // Declared after the refs above, which therefore exist by the time the stage can call Build to
    // fill them.
    Stage stage{[this] { Build(); }};
};

TEST(RopeMaterialRules, WoodAndBarrelsAreNeverRope) {
    // The blank keyword must be ignored: "Whipping twine" contains a space and would otherwise
    // match. Case does not matter, and wood or barrel in a name outweighs a rope keyword.
    const RopeMaterialRules rules{{"Rope", " ", "Green"}};
    for (const char* name : {"BlueRope_01", "green"}) EXPECT_TRUE(rules.IsRope(Named(name).get())) << name;
    for (const char* name : {"WOODENrope", "Green barrel", "Whipping twine"}) {
        EXPECT_FALSE(rules.IsRope(Named(name).get())) << name;
    }
}

TEST_F(RopeColours, CustomColoursOutlastOtherSetsAndEndWithTheDefaultOne) {
    picker->SetColor({0, 0, 1, 1});
    EXPECT_EQ(picker->ConnectionStatus(), "Default rope recolouring: 1 material slot(s) on Part");
    EXPECT_EQ(picker->ropeTexturePreview->texture->Pixels().pixel(0, 0), qRgb(0, 0, 255));

    // The set changes while the picker is switched off. The rope slot still wears the picker's
    // material, made from the plain set, while the wood takes the dark one.
    picker->Object().SetActive(false);
    sets->NextTextureSet();
    stage.Frames();
    EXPECT_EQ(Worn(), "Yellow plain (picker), Wood dark");

    picker->TogglePicker();
    EXPECT_EQ(Worn(), "Yellow dark, Wood dark");
    picker->TogglePicker();
    // Set 1 is the last, so this wraps to the default set, which ends the custom colours.
    sets->NextTextureSet();
    stage.Frames();
    EXPECT_EQ(Worn(), "Yellow plain, Wood plain");
    // The fallback of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(Preferences::GetInt("RopePicker.CustomColours", -1), 0);

    sets->ApplyMaterialSet(2);
    EXPECT_EQ(log.Take("[RTC] Invalid material set index."), 1);
}

TEST_F(RopeColours, PreviewShowsTheRecolouredRopeUntilTheDefaultSetIsAppliedAgain) {
    picker->SetColor({0, 0, 1, 1});
    stage.Frames();
    // Hue 240 is the chosen blue; 60, further down, is the yellow of the untouched texture.
    EXPECT_NEAR(picker->rope3DPreview->texture->Pixels().pixelColor(540, 5).hue(), 240, 5);
    sets->changeTextureButton->onClick.Emit();
    stage.Frames();
    EXPECT_NEAR(picker->rope3DPreview->texture->Pixels().pixelColor(540, 5).hue(), 60, 5);
}

TEST_F(RopeColours, OnlySixDigitsAreAColour) {
    // The first text is accepted once spaces and hash signs are stripped. The others have the
    // wrong length or are not hexadecimal, and leave the colour as it was.
    for (const char* text : {" ##1a2b3c ", "f00", "1234567", "purple"}) picker->SetHexColor(text);
    picker->CopyHexColor();
    EXPECT_EQ(device.clipboard, "#1A2B3C");
    EXPECT_EQ(Preferences::GetString("RopePicker.FirstColour"), "#1A2B3C");
}

TEST_F(RopeColours, SliderChangesOnlyTheHueAndHoldsThePointerUntilItLifts) {
    picker->SetSecondColor(Color::FromHsv({0, 0.5F, 0.8F}));
    stage.Press(Stage::At("UI/Panel/Independent Rope Colour Picker/Second Rope Colour").ScreenRect().Center());
    // The pointer leaves the slider but still drives it until it lifts.
    stage.MoveTo({540, 1500});
    EXPECT_TRUE(RopeColourInputGuard::BlocksInput());
    EXPECT_TRUE(Stage::At("UI/Panel/Knot").IsActive());
    // The colour began as CC6666. Half-way along the slider is hue 180, and with saturation 0.5
    // and value 0.8 kept, that gives 66CCCC.
    EXPECT_EQ(picker->Choice().secondColor.ToHex(), "66CCCC");

    stage.Release();
    stage.Frames();
    EXPECT_FALSE(RopeColourInputGuard::BlocksInput());
    EXPECT_FALSE(Stage::At("UI/Panel/Knot").IsActive());
}

TEST_F(RopeColours, KeysTintTheNamedPartWithoutChangingItsMaterials) {
    sets->SetKnotRootByName("Part");
    EXPECT_EQ(sets->fbxRoot.Get(), &view->Object());
    stage.Key(Qt::Key_G);
    // The tint sits in the view's own state, so the material, which other views may share, stays
    // white.
    EXPECT_EQ(view->State().materials[1].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(view->materials[1]->color, Color::White());
}

}  // namespace
}  // namespace tovrel
