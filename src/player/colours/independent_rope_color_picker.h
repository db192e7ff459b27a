#pragma once

#include "player/colours/hue_slider.h"
#include "player/colours/rope_colour_choice.h"
#include "player/colours/rope_colour_previews.h"

namespace tovrel {

class load_3dKnot;

/// Repaints the rope of the 3D knot in the user's two colours, and is the only writer of those colours. It goes on
/// working while its own page is closed.
class IndependentRopeColorPicker : public Component, public RopeColourPreviewViews {
public:
    IndependentRopeColorPicker() = default;
    IndependentRopeColorPicker(const IndependentRopeColorPicker&) = delete;

    /// The master switch.
    bool pickerEnabled = false;
    /// Both are searched for in the scene when not set.
    Ref<RopeTextureChange> ropeController;
    Ref<load_3dKnot> knotAnimationController;
    /// What is recoloured: only this mesh, else what is under `ropeRoot`, else the controller's model.
    Ref<MeshView> targetRopeRenderer;
    Ref<SceneObject> ropeRoot;
    int defaultMaterialSetIndex = 0;
    QStringList ropeMaterialNames{"Rope", "Yellow", "Green"};
    Ref<Button> resetToDefaultButton;

    /// On, the scene supplies the sliders; off, a strip of two is built in `uiParent` or in the picker's own object.
    bool useCustomUI = false;
    Ref<SceneObject> uiParent;
    Ref<Slider> firstColourSlider;
    Ref<Slider> secondColourSlider;
    Ref<TextureView> firstRainbowTrack;
    Ref<TextureView> secondRainbowTrack;
    Ref<Image> firstColourPreview;
    Ref<Image> secondColourPreview;

    /// The colours, or whether they are in use, have changed and been saved.
    Signal<> onChoiceChanged;

    /// Paints a model that has just been shown. False if custom colours are on and no rope was found to take them.
    static bool ApplyToLoadedModel(const SceneObject* model);
    /// Choosing the default set turns custom colours off.
    static void MaterialPresetSelected(const RopeTextureChange& controller, int index);

    const RopeColourChoice& Choice() const;
    /// For developers: what is recoloured, or why nothing is.
    const QString& ConnectionStatus() const { return connectionStatus_; }
    bool IsColourEditorVisible() const;

    /// Each of these selects custom colours and saves them.
    void SetColor(Color colour) { SetChosen(&RopeColourChoice::selectedColor, colour); }
    void SetSecondColor(Color colour) { SetChosen(&RopeColourChoice::secondColor, colour); }
    /// Six hexadecimal digits, with or without "#", set the first colour.
    void SetHexColor(const QString& text);
    void CopyHexColor() const;
    /// Custom colours off; the material set stays.
    void SelectOriginalColours();
    /// Custom colours off, and the default material set.
    void ResetToDefault();
    void ResetRopeColours() { ResetToDefault(); }
    void SetPickerEnabled(bool on);
    void TogglePicker() { SetPickerEnabled(!pickerEnabled); }
    void OnColourSliderPointerDown();
    void OnColourSliderPointerUp();
    /// Keeps the model painted, whatever has replaced it or its materials. Runs after every frame.
    void TickColourOverride();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override { TickColourOverride(); }
    void OnDisable() override;
    void OnDestroy() override;

    void SetChosen(Color RopeColourChoice::*which, Color colour);
    void Choose(const RopeColourChoice& choice);
    SceneObject* ResolveRoot();
    RopeMaterialRules Rules() const { return {ropeMaterialNames, ropeController, defaultMaterialSetIndex}; }
    void KeepBound();
    void Restore(const QString& status);
    void RefreshState();
    void BindSliders();
    void Listen(const HueSlider& hue, Color RopeColourChoice::*which);
    void SyncControls() const;
    load_3dKnot* Player();

    /// Read on first need, which may come before the picker's page has ever been open.
    mutable std::optional<RopeColourChoice> choice_;
    QString connectionStatus_ = "Picker disabled";
    std::optional<RopeMaterialBinding> binding_;
    HueStrip sliders_;
    RopeColourPreviews previews_{*this};
    Ref<SceneObject> runtimeDriver_;
};

/// Runs a picker's keep-alive while the picker's own page is closed.
class RopeColorPickerRuntimeDriver : public Component {
public:
    explicit RopeColorPickerRuntimeDriver(IndependentRopeColorPicker& picker) : owner(picker) {}

    Ref<IndependentRopeColorPicker> owner;

private:
    void OnLateUpdate() override;
};

}  // namespace tovrel
