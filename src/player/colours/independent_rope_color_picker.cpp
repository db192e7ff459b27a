/*
 * Lays two chosen colours over the rope materials of a knot and takes them off again. Slider
 * changes and resets go through Choose, which stores the choice, updates the controls and runs
 * TickColourOverride. The tick brings the model into line with the choice: it binds the meshes and
 * colours them, or drops the binding. A driver object at the scene root repeats the tick while the
 * picker itself is inactive.
 */
#include "player/colours/independent_rope_color_picker.h"

#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "player/colours/rope_colour_input_guard.h"
#include "player/viewer/load_3d_knot.h"

namespace tovrel {

// False means that a picker concerned with this model has a binding without slots. No model, no
// matching picker or no colour override all count as applied.
bool IndependentRopeColorPicker::ApplyToLoadedModel(const SceneObject* model) {
    if (!model) return true;
    bool applied = true;
    for (IndependentRopeColorPicker* picker : Scene::FindAll<IndependentRopeColorPicker>()) {
        const SceneObject* root = picker->IsEnabled() && picker->pickerEnabled ? picker->ResolveRoot() : nullptr;
        // Either may contain the other: the root can be a holder above the model or a single mesh
        // inside it.
        if (!root || !(model->IsWithin(*root) || root->IsWithin(*model))) continue;
        picker->TickColourOverride();
        if (picker->binding_ && picker->binding_->Slots().empty()) applied = false;
    }
    return applied;
}

void IndependentRopeColorPicker::MaterialPresetSelected(const RopeTextureChange& controller, int index) {
    for (IndependentRopeColorPicker* picker : Scene::FindAll<IndependentRopeColorPicker>()) {
        // Called for its side effect: it looks up ropeController, which the next test compares.
        picker->ResolveRoot();
        if (picker->ropeController.Get() == &controller && index == picker->defaultMaterialSetIndex) {
            picker->SelectOriginalColours();
        }
    }
}

const RopeColourChoice& IndependentRopeColorPicker::Choice() const {
    // Loaded at the first use, so the saved colours are there whichever method is called first.
    if (!choice_) choice_ = RopeColourChoice::LoadColourPreferences();
    return *choice_;
}

bool IndependentRopeColorPicker::IsColourEditorVisible() const {
    return IsActiveAndEnabled() && pickerEnabled && sliders_.first.slider && IsShown(&sliders_.first.slider->Object());
}

void IndependentRopeColorPicker::SetHexColor(const QString& text) {
    QString digits = text.trimmed();
    while (digits.startsWith('#')) digits.remove(0, 1);
    // Exactly six digits are accepted once the leading signs are gone, so "##676E2F" works and
    // "#FFF" does not. A refused text leaves the choice alone and the controls are set back to it.
    if (const std::optional<Color> colour = digits.size() == 6 ? Color::Parse("#" + digits) : std::nullopt) {
        SetColor(*colour);
    } else {
        SyncControls();
    }
}

void IndependentRopeColorPicker::CopyHexColor() const {
    Device::Current().SetClipboard("#" + Choice().selectedColor.ToHex());
}

void IndependentRopeColorPicker::SelectOriginalColours() {
    // Replaces the whole choice with a default one, so the earlier custom colours are not
    // remembered.
    Choose({});
}

void IndependentRopeColorPicker::ResetToDefault() {
    SelectOriginalColours();
    ResolveRoot();
    // Comes after the reset of the choice, whose tick has already dealt with the colour override.
    if (ropeController) ropeController->RestoreSavedMaterialSet(defaultMaterialSetIndex);
}

void IndependentRopeColorPicker::SetPickerEnabled(bool on) {
    pickerEnabled = on;
    TickColourOverride();
}

void IndependentRopeColorPicker::OnColourSliderPointerDown() {
    previews_.ShowActiveKnot(true);
    if (load_3dKnot* player = Player()) player->OnColourSliderPointerDown();
}

void IndependentRopeColorPicker::OnColourSliderPointerUp() {
    previews_.ShowActiveKnot(false);
    if (load_3dKnot* player = Player()) player->OnColourSliderPointerUp();
}

void IndependentRopeColorPicker::TickColourOverride() {
    RefreshState();
    // Asks for enabled, not active: a picker on a hidden page goes on colouring the knot, while
    // the previews below are refreshed only for an active one.
    if (!IsEnabled() || !pickerEnabled) {
        Restore("Picker disabled");
        return;
    }
    const RopeColourChoice& choice = Choice();
    if (choice.customColoursSelected) {
        KeepBound();
        // There is no binding if KeepBound found no root.
        if (binding_) binding_->ApplyColour(choice.selectedColor, choice.secondColor);
    } else {
        Restore("Default material (no colour override)");
    }
    if (IsActiveAndEnabled()) {
        previews_.Refresh(binding_ ? &*binding_ : nullptr, Rules(), choice.selectedColor, choice.secondColor);
    }
}

void IndependentRopeColorPicker::OnCreate() {
    if (resetToDefaultButton) resetToDefaultButton->onClick.Connect(*this, [this] { ResetToDefault(); });
}

void IndependentRopeColorPicker::OnEnable() {
    TickColourOverride();
    previews_.ShowActiveKnot(false);
}

void IndependentRopeColorPicker::OnDisable() {
    previews_.ShowActiveKnot(false);
    SetActive(sliders_.panel, false);
    // Being hidden is not enough to lose the colours; they go only when the component itself is
    // switched off.
    if (!IsEnabled()) Restore("Picker disabled");
}

void IndependentRopeColorPicker::OnDestroy() {
    binding_.reset();
    // The strip may hang under uiParent, outside this object, so it has to be removed explicitly.
    // Adopted sliders belong to the scene and are left there, as no panel is set for them.
    if (sliders_.panel) sliders_.panel->Destroy();
}

// Channels are cut to 0 to 1 and the colour is made opaque. Setting either colour turns the
// override on for both.
void IndependentRopeColorPicker::SetChosen(Color RopeColourChoice::*which, Color colour) {
    RopeColourChoice choice = Choice();
    choice.*which = {Clamp01(colour.r), Clamp01(colour.g), Clamp01(colour.b), 1};
    choice.customColoursSelected = true;
    Choose(choice);
}

// The choice is stored first, because the controls and the tick read it back through Choice().
// Listeners are told last, when both have been brought up to date.
void IndependentRopeColorPicker::Choose(const RopeColourChoice& choice) {
    choice_ = choice;
    choice.SaveColourPreferences();
    SyncControls();
    TickColourOverride();
    onChoiceChanged.Emit();
}

SceneObject* IndependentRopeColorPicker::ResolveRoot() {
    // Looked up even when a renderer is assigned, since the preset and reset paths need the
    // controller as well. For the root, an assigned renderer wins over ropeRoot, and that over the
    // controller.
    if (!ropeController) ropeController = Scene::Find<RopeTextureChange>();
    if (targetRopeRenderer) return &targetRopeRenderer->Object();
    if (ropeRoot || !ropeController) return ropeRoot;
    return ropeController->Object().Get<load_3dKnot>() ? &ropeController->Object() : ropeController->fbxRoot.Get();
}

void IndependentRopeColorPicker::KeepBound() {
    const SceneObject* root = ResolveRoot();
    if (!root) {
        Restore("No model root. Assign Rope Controller or Rope Root.");
        return;
    }
    std::vector<MeshView*> renderers = targetRopeRenderer ? std::vector{targetRopeRenderer.Get()}
                                                          : root->GetAllInChildren<MeshView>(Inactive::Include);
    // This runs at every tick with custom colours, so a binding that still covers the meshes is
    // kept.
    if (binding_ && binding_->Covers(renderers)) return;
    // The old binding is destroyed before the new one is constructed, so the two never exist
    // together.
    binding_.emplace(renderers, Rules());
    connectionStatus_ = binding_->Status();
}

void IndependentRopeColorPicker::Restore(const QString& status) {
    binding_.reset();
    connectionStatus_ = status;
}

void IndependentRopeColorPicker::RefreshState() {
    if (pickerEnabled && !runtimeDriver_) {
        // Placed at the scene root so that it keeps running while this object is inactive. Its
        // existence also marks the sliders as bound, which keeps later ticks from binding them
        // again.
        runtimeDriver_ = Scene::Root().AddChild("Rope Colour Override Runtime");
        runtimeDriver_->Add<RopeColorPickerRuntimeDriver>(*this);
        BindSliders();
    }
    SetActive(sliders_.panel, pickerEnabled && IsActiveAndEnabled());
}

void IndependentRopeColorPicker::BindSliders() {
    if (useCustomUI) {
        if (firstColourSlider)
            sliders_.first = HueSlider::Adopt(*firstColourSlider, firstRainbowTrack, firstColourPreview);
        // One slider for both ropes would write its hue into both colours, so the second is left
        // without a slider.
        if (secondColourSlider && secondColourSlider.Get() == firstColourSlider.Get()) {
            Log::Warning("Assign a different slider for each rope colour.");
        } else if (secondColourSlider) {
            sliders_.second = HueSlider::Adopt(*secondColourSlider, secondRainbowTrack, secondColourPreview);
        }
    } else if (SceneObject& parent = uiParent ? *uiParent : Object(); parent.GetInParents<Canvas>()) {
        sliders_ = HueStrip::Build(parent);
    } else {
        Log::Warning("Rope colour picker: assign a UI Parent under a Canvas, or attach this component to a UI Panel.");
    }
    Listen(sliders_.first, &RopeColourChoice::selectedColor);
    Listen(sliders_.second, &RopeColourChoice::secondColor);
    SyncControls();
}

void IndependentRopeColorPicker::Listen(const HueSlider& hue, Color RopeColourChoice::*which) {
    if (!hue.slider) return;
    RopeColourInputGuard::Bind(*hue.slider, *this);
    hue.slider->onValueChanged.Connect(*this, [this, slider = hue.slider, which](float /*value*/) {
        if (!IsEnabled() || !pickerEnabled) return;
        // Only the hue is replaced, so a pale or dark colour stays so: (0.2, 0.5, 0.8) with the
        // handle in the middle becomes (0.5, 0.5, 0.8). The fraction makes the slider's own range
        // irrelevant.
        Hsv hsv = (Choice().*which).ToHsv();
        hsv.h = slider->Fraction();
        SetChosen(which, Color::FromHsv(hsv));
    });
}

// Show raises no change, so this can run inside a slider's own change without starting another.
void IndependentRopeColorPicker::SyncControls() const {
    sliders_.first.Show(Choice().selectedColor);
    sliders_.second.Show(Choice().secondColor);
}

load_3dKnot* IndependentRopeColorPicker::Player() {
    if (!knotAnimationController) knotAnimationController = Scene::Find<load_3dKnot>();
    return knotAnimationController;
}

// Removes itself once the owner is gone, and leaves an active owner alone.
void RopeColorPickerRuntimeDriver::OnLateUpdate() {
    if (!owner) {
        Object().Destroy();
    } else if (!owner->IsActiveAndEnabled()) {
        owner->TickColourOverride();
    }
}

}  // namespace tovrel
