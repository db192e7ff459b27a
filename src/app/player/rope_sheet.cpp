/*
 * Builds the sheet where the user picks the rope's look, its two custom colours and the
 * left-handed view. The natural materials are read once from a packaged model, and each further
 * look is a recoloured copy of them. Each look becomes a card and an entry in the
 * RopeTextureChange, joined by an index. The picker holds the hue sliders and the choice between
 * custom and original colours, and each card checks that choice to show or hide its frame.
 */
#include "app/player/parts.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/platform/device.h"
#include "engine/render/model_bundle.h"

namespace tovrel {
namespace {

/// The colours of one rope: of its warmer yarns, and of the others.
struct Dye {
    int warm;
    int cool;
};

/// A look besides the natural one. The first rope is mostly its warm yarn and the second mostly its cool one.
struct Look {
    const char* name;
    Dye first;
    Dye second;
};

// The cards follow this order, after the one for Natural. A new entry here needs no other change
// to get its card.
constexpr std::array Looks{
    Look{"Ocean", {0x2F74C9, 0xDDE6EE}, {0x1F4E8C, 0xD2D6D6}},
    Look{"Rescue", {0xD23B26, 0xF2C23E}, {0xD23B26, 0xEFAE2E}},
    Look{"Alpine", {0x8E55C8, 0x45D0C0}, {0x3A3F48, 0x8FC93A}},
};

/// The two rope materials that every model wears, taken from a packaged one.
MaterialList NaturalRopes() {
    MaterialList ropes;
    // A model that cannot be read leaves the list empty. The cards are still built, without
    // materials, so the rest of the sheet goes on working.
    try {
        const std::shared_ptr<const Model> model =
            ReadBundledModel(PackagedPath("Resources/models/still-preview.bundle"));
        for (const ModelNode& node : model->nodes) {
            // Dyed relies on both conditions: it dereferences the texture, and it tells the two
            // ropes apart by these names. The list shares the model's materials and does not copy
            // them.
            std::ranges::copy_if(node.materials, std::back_inserter(ropes), [](const auto& material) {
                return material->texture && (material->name == "Yellow" || material->name == "Green");
            });
        }
    } catch (const std::runtime_error& error) {
        Log::Warning("[RTC] The rope looks are unavailable: " + ErrorText(error));
    }
    return ropes;
}

MaterialList Dyed(const MaterialList& natural, const Look& look) {
    MaterialList dyed;
    for (const std::shared_ptr<Material>& rope : natural) {
        // NaturalRopes lets through two names, so whatever is not "Yellow" is "Green" and takes
        // the second dye.
        const Dye dye = rope->name == "Yellow" ? look.first : look.second;
        RopeTwoColorTexture texture(*rope->texture);
        texture.UpdateColours(Color::Hex(dye.warm), Color::Hex(dye.cool));
        // The material is copied before its texture is replaced. Changing the shared one would
        // recolour the natural look and every look made after it.
        dyed.emplace_back(std::make_shared<Material>(*rope))->texture = texture.Output();
    }
    return dyed;
}

void AddLook(SceneObject& row, const char* name, MaterialList materials, IndependentRopeColorPicker& picker) {
    RopeTextureChange& looks = *picker.ropeController;
    // The count before this look is added is the index it will have. With two sets present, the
    // card is "btn-look2" and its tap applies set 2.
    const auto index = static_cast<int>(looks.materialSets.size());
    SceneObject& card = FixHeight(AddSurface(row, QString("btn-look%1").arg(index), Palette::Well, 28).Object(), 160);
    auto& sample = card.AddChild("img-rope", Box::Top(52, {24, 28, 24, 0})).Add<RopeSample>();
    sample.cornerRadius = 12;
    // Must come before the list is moved into the set below, which would leave nothing to sample.
    // An empty list leaves the sample without a material.
    if (!materials.empty()) sample.material = *materials.front();
    Centered(FitLines(AddText(card, "Text", name, Style::Small))).Object().box = Box::Bottom(52, Insets::All(14));
    Image& frame = AddSurface(card, "img-frame", Color::Clear(), 28);
    frame.sprite = Sprite::FromTexture(Texture::Filled(1, 1, Color::Clear()));
    looks.materialSets.push_back({name, std::move(materials), frame});

    // Custom colours would hide the look that is being asked for.
    Button& button = MakeButton(card);
    button.onClick.Bind(picker, "SelectOriginalColours", &IndependentRopeColorPicker::SelectOriginalColours);
    button.onClick.Bind(looks, "ApplyMaterialSet", &RopeTextureChange::ApplyMaterialSet, index);
    // Custom colours override every look, so no card is framed while they are selected. Only the
    // frame is switched off: the card has to stay enabled to run this check.
    card.Add<KeepCurrent>([&frame, &picker] { frame.SetEnabled(!picker.Choice().customColoursSelected); });
}

void AddLooks(SceneObject& sheet, IndependentRopeColorPicker& picker) {
    SceneObject& row = sheet.AddChild("looks");
    MakeRow(row, 16, {.bottom = Space::Tight}).equalLengths = true;
    // Passed by copy to the Natural card, because each of the looks below is dyed from it as well.
    const MaterialList natural = NaturalRopes();
    AddLook(row, "Natural", natural, picker);
    for (const Look& look : Looks) AddLook(row, look.name, Dyed(natural, look), picker);
}

void AddHue(SceneObject& sheet, const char* name, Ref<Slider>& slider, Ref<TextureView>& track, Ref<Image>& swatch,
            Ref<RopeSample>& sample) {
    // The references are fields of the picker, which this function fills. That lets one function
    // serve both ropes.
    SceneObject& row = AddRow(sheet, name, Space::Gap);
    sample = FixSize(row.AddChild("img-rope"), 150, 52).Add<RopeSample>();
    sample->cornerRadius = 12;

    slider = AddSlider(row, "sld-hue");
    SceneObject& rail = *Grow(slider->Object()).Find("Track");
    // Clears the slider's reference to its fill and hides that object in one step. The whole rail
    // shows the hues, so no part of it should look filled.
    std::exchange(slider->fill, nullptr)->SetActive(false);
    rail.box.size.y = 20;
    track = rail.AddChild("Rainbow").Add<TextureView>();
    // Half the rail's height of 20, which makes its ends fully round.
    track->cornerRadius = 10;
    swatch = Outline(*slider->handle->Get<Image>(), Palette::Text, 6);
}

/// The sheet does not wait for the user's return: the page opens on the knot and its controls.
class CloseWithPage : public Component {
private:
    // Hiding the page disables the sheet with it. Switching off the sheet's own active state as
    // well keeps it closed when the page is shown again.
    void OnDisable() override { Object().SetActive(false); }
};

}  // namespace

IndependentRopeColorPicker& BuildRopeSheet(SceneObject& sheet, SceneObject& stage, const PlayerRig& rig) {
    Paint(sheet, Palette::Bar);
    MakeColumn(sheet, 0, {Space::Gutter, Space::Gap, Space::Gutter, Space::Tight});
    Float(AddDivider(sheet), Box::Bottom(2.5F));
    // Built closed; the "Rope" tool in the playback controls opens it.
    sheet.SetActive(false);
    sheet.Add<DismissOnBack>();
    sheet.Add<CloseWithPage>();

    auto& picker = sheet.Add<IndependentRopeColorPicker>();
    picker.pickerEnabled = picker.useCustomUI = true;
    picker.ropeRoot = rig.viewer.Object();
    picker.knotAnimationController = rig.viewer;
    // On the stage, so that its keys work only while a knot is on show.
    picker.ropeController = rig.viewer.ropeTextureChanger = stage.Add<RopeTextureChange>();
    // The controller has to be in place before AddLooks, which dereferences it to store each look.
    picker.ropeController->highlightWidth = 6;
    rig.viewer.colourPicker = picker;

    SceneObject& heading = AddRow(sheet, "heading", 0, {.bottom = Space::Gap});
    Grow(FitLines(AddText(heading, "txt-title", "Rope", Style::Heading)).Object());
    picker.resetToDefaultButton = AddTextButton(heading, "btn-reset", "Reset", Emphasis::Quiet);
    Hides(AddTextButton(heading, "btn-done", "Done"), sheet);

    AddLooks(sheet, picker);
    // Both calls differ in nothing but the name and the picker's fields: the first rope's slider,
    // track, swatch and sample here, the second's below.
    AddHue(sheet, "first", picker.firstColourSlider, picker.firstRainbowTrack, picker.firstColourPreview,
           picker.firstColourCylinderPreview);
    AddHue(sheet, "second", picker.secondColourSlider, picker.secondRainbowTrack, picker.secondColourPreview,
           picker.secondColourCylinderPreview);
    SceneObject& hint =
        AddText(sheet, "txt-hint", "Colours show on knots that are downloaded in 3D.", Style::Caption, Palette::Muted)
            .Object();
    // Shown while the viewer has no loaded knot. The check sits on the sheet because a hidden hint
    // could not bring itself back.
    sheet.Add<KeepCurrent>([&hint, &viewer = rig.viewer] { hint.SetActive(!viewer.LoadedKnot()); });

    rig.camera.leftHandedToggle = AddCheckRow(sheet, "lefthanded", "Left-handed view");
    rig.camera.leftHandedToggle->onValueChanged.Bind(rig.camera, "SetLeftHandedView",
                                                     &CameraController::SetLeftHandedView);
    return picker;
}

}  // namespace tovrel
