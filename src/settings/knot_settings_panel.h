#pragma once

#include "settings/page/pair_editor.h"
#include "settings/page/settings_layout.h"
#include "settings/page/settings_popups.h"
#include "settings/preview/settings_gesture_preview.h"

namespace tovrel {

/// Runs the settings page. It stands beside the page, on an object that is always active, and on its first frame
/// refuses a scene that is incomplete. The toggles and sensitivity sliders belong to the frame and the player.
class KnotSettingsPanel : public Component, public SettingsReferences {
public:
    using Pair = ColourPair;
    using Saved = SavedColourPairs;

    static constexpr const char* PairKey = Saved::PrefKey;
    static inline Ref<KnotSettingsPanel> Instance;

    KnotSettingsPanel() = default;
    KnotSettingsPanel(const KnotSettingsPanel&) = delete;

    /// While the page is open, the player and its camera leave gestures alone.
    static bool BlocksInput() { return Instance && IsShown(Instance->settingsPanel); }
    /// The close button's handler: closes a pop-up, else the editor, and only else raises `onClose`.
    void RouteClose();
    /// The scene's own way of closing the page.
    Signal<> onClose;
    /// The page always opens again at its root view.
    void OnPanelClosed();

    // Rope colours

    Saved State;
    void LoadState() { State = Saved::Load(); }
    void SelectDefault();
    /// Opens the editor on custom pair 1 or 2.
    void BeginEdit(int set);
    void ChooseColour(int index) { editor_.ChooseColour(index); }
    /// Saves the edited pair and selects it.
    void SaveEdit();
    void CancelEdit();
    void RefreshCards();
    int EditingSet() const { return editor_.EditingSet(); }
    int EditingColour() const { return editor_.EditingColour(); }
    ColourVector DraftFirst() const { return editor_.Draft().first; }
    ColourVector DraftSecond() const { return editor_.Draft().second; }

    // Help and try-it

    void ShowHelp(const QString& key) { popups_.ShowHelp(key); }
    void HideHelp() { popups_.HideHelp(); }
    void ShowTryIt(bool rotate) { popups_.ShowTryIt(rotate); }
    void ShowTryItForHelp() { ShowTryIt(popups_.ActiveHelp() == "rotation"); }
    void HideTryIt() { popups_.HideTryIt(); }
    void ToggleTryIt() { popups_.IsTryItShown() ? HideTryIt() : ShowTryIt(false); }
    void SetTryRotation(bool rotate) { popups_.SetTryMode(rotate); }
    QString PreviewCue(bool rotate) const { return texts_.Copy(rotate ? "PreviewRotateCue" : "PreviewSwipeCue"); }

    // Sensitivity and text size

    void ToggleSensitivity();
    bool SensitivityExpanded() const { return sensitivityBody && sensitivityBody->IsActive(); }
    /// 0 standard, 1 large, 2 extra large.
    void SetTextSize(int index);
    void RefreshSize();

    // The names by which the review harness reads the page

    Toggle* LightModeToggle() const { return lightModeToggle; }
    Toggle* LoopToggle() const { return loopToggle; }
    Toggle* FullscreenToggle() const { return fullscreenToggle; }
    Slider* SwipeSlider() const { return swipeSlider; }
    Slider* RotationSlider() const { return rotationSlider; }
    Slider* HueSlider() const { return hueSlider; }
    Slider* SaturationSlider() const { return saturationSlider; }
    Slider* BrightnessSlider() const { return brightnessSlider; }
    ScrollView* Scroll() const { return scroll; }
    SettingsGesturePreview* GesturePreview() const { return gesturePreview; }
    const List<FixedSheetBendPreview>& Previews() const { return previewRenderers; }

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnLateUpdate() override;

    void Build();
    void BindControls();
    void StartPreviews();
    void Select(int card);
    void ApplySelection();
    /// The player has colour controls of its own, whose choice the next start would otherwise undo.
    void AdoptPickerColours();
    void ApplyAppTheme();
    void Reflow();
    /// What the layout depends on, besides the texts that this page writes itself.
    std::size_t LayoutInputs() const;

    SettingsTexts texts_{*this};
    SettingsTheme theme_{*this, texts_};
    SettingsLayout layout_{*this, texts_};
    PairEditor editor_{*this, theme_};
    SettingsPopups popups_{*this, texts_, theme_};
    bool built_ = false;
    bool applyingSelection_ = false;
    bool layoutDirty_ = true;
    std::size_t laidOutFor_ = 0;
    /// Where the page was scrolled to when the editor opened.
    float rootScroll_ = 1;
};

/// On the object whose deactivation means that the settings page was closed.
class KnotSettingsVisibility : public Component {
public:
    Ref<KnotSettingsPanel> owner;

private:
    void OnDisable() override {
        if (owner) owner->OnPanelClosed();
    }
};

}  // namespace tovrel
