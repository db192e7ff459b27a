/*
 * Runs the settings page by joining its controls, colour editor, pop-ups and previews to one saved
 * State. OnStart loads and builds; after that OnLateUpdate decides on each frame whether the theme
 * or the layout must be done again. A card choice goes through Select, which saves it, sends its
 * colours to the player's picker and closes the editor. Changes made in the picker come back
 * through AdoptPickerColours, and applyingSelection_ keeps the two directions from feeding each
 * other.
 */
#include "settings/knot_settings_panel.h"

#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "frame/appearance/font_adjuster.h"
#include "frame/appearance/theme_change.h"
#include "player/camera_controller.h"
#include "player/colours/independent_rope_color_picker.h"
#include "player/viewer/load_3d_knot.h"

namespace tovrel {
namespace {

constexpr int CardResolution = 768;
constexpr int EditorResolution = 512;

struct TextSize {
    int offset;
    float specimenSize;
};
// Indexed by the size buttons, from smallest to largest. The limits in RefreshSize must keep each
// offset here on its own index.
constexpr std::array<TextSize, SettingsReferences::SizeCount> TextSizes{{{-4, 29}, {0, 33}, {3, 36}}};

}  // namespace

void KnotSettingsPanel::OnStart() {
    Instance = this;
    if (const QStringList missing = MissingConfiguration(); !missing.isEmpty()) {
        throw std::logic_error("Settings scene is incomplete: " + missing.join(", ").toStdString() +
                               ". Restore these references where the scene is built.");
    }
    // State comes first, since Build ends by painting the cards from it.
    LoadState();
    Build();
    // Resetting a rope that has its own colours already would only discard the material set that was chosen for it,
    // and colours chosen in the player since the card are the user's latest word.
    if (Preferences::HasKey(PairKey) && !Saved::PlayerColoursInForce() &&
        (State.selected != 0 || picker->Choice().customColoursSelected))
        ApplySelection();
}

void KnotSettingsPanel::Build() {
    auto* theme = Scene::Find<theme_change>();
    if (theme) {
        theme->ThemeApplied.Connect(*this, [this] {
            if (built_ && IsShown(settingsPanel)) ApplyAppTheme();
        });
    }
    theme_.Bind(theme);
    texts_.Bind();
    BindControls();
    rootOnly.emplace_back(fullscreenToggle->Object().Parent());
    StartPreviews();
    editor_.PaintColourTracks();
    // Must be set before the theme is applied, because RefreshCards does nothing until then and
    // the cards would stay unpainted.
    built_ = true;
    ApplyAppTheme();
}

// Closes one layer a call, the pop-ups before the editor. With help shown over an open editor, the
// first call hides help, the second drops the edit and the third raises onClose.
void KnotSettingsPanel::RouteClose() {
    if (built_) {
        if (popups_.IsHelpShown()) return HideHelp();
        if (popups_.IsTryItShown()) return HideTryIt();
        if (editor_.IsOpen()) return CancelEdit();
    }
    onClose.Emit();
}

void KnotSettingsPanel::BindControls() {
    for (Slider* slider : {HueSlider(), SaturationSlider(), BrightnessSlider()}) {
        slider->onValueChanged.Connect(*this, [this](float) { editor_.OnSliderChanged(); });
    }
    picker->onChoiceChanged.Connect(*this, [this] { AdoptPickerColours(); });
    // The demo sliders drive the real ones, so trying out a sensitivity also sets it.
    demoSwipe->onValueChanged.Connect(*this, [this](float value) { swipeSlider->SetValue(value); });
    demoRotation->onValueChanged.Connect(*this, [this](float value) { rotationSlider->SetValue(value); });
}

void KnotSettingsPanel::StartPreviews() {
    for (int i = 0; i < PreviewCount; ++i) {
        // The first PairCount previews are the cards, and the rest belong to the editor and are
        // drawn at the smaller size.
        previewRenderers[i]->Initialize(sheetBendPrefab, *previewTargets[i], i,
                                        i < PairCount ? CardResolution : EditorResolution);
    }
    gesturePreview->cue = [self = Ref(*this)](bool rotate) { return self->PreviewCue(rotate); };
    gesturePreview->Initialize(sensitivityPreviewPrefab, *sensitivityPreviewClip, sheetBendPrefab,
                               *gesturePreview->Object().Get<TextureView>(), *swipeSlider, *rotationSlider,
                               knotCamera->minPitch, knotCamera->maxPitch, *knotPlayer);
}

void KnotSettingsPanel::OnLateUpdate() {
    if (!built_) return;
    theme_.KeepRailsBranded();
    if (theme_.IsStale()) ApplyAppTheme();
    // Or-ing keeps a request that is still due: a frame with no new text must not clear it.
    layoutDirty_ |= texts_.RefreshTranslatedText();
    if (!IsShown(settingsPanel)) {
        // A hidden page cannot be laid out, so it stays marked and gets its layout on the first
        // frame that it is shown.
        layoutDirty_ = true;
    } else if (layoutDirty_ || LayoutInputs() != laidOutFor_) {
        Reflow();
    } else {
        popups_.Refresh();
    }
}

std::size_t KnotSettingsPanel::LayoutInputs() const {
    Fingerprint inputs;
    // Rounding keeps tiny size changes from forcing a layout: widths of 1079.8 and 1080.1 both
    // count as 1080.
    inputs.Add(RoundToInt(settingsPanel->Width()), RoundToInt(settingsPanel->Height()),
               Canvas::ScaleOf(*settingsPanel));
    for (const Label* label : content->GetAllInChildren<Label>()) label->Describe(inputs);
    return inputs.Value();
}

void KnotSettingsPanel::Reflow() {
    if (!built_ || !IsShown(settingsPanel)) return;
    layout_.Reflow(editor_.IsOpen());
    popups_.Refresh();
    layoutDirty_ = false;
    // Taken after the layout, so that what the layout itself changed in the labels does not look
    // like a new input on the next frame.
    laidOutFor_ = LayoutInputs();
}

void KnotSettingsPanel::ApplyAppTheme() {
    theme_.Apply();
    RefreshCards();
    RefreshSize();
    popups_.SetTryMode(gesturePreview->RotationMode());
    editor_.SyncEditor();
}

void KnotSettingsPanel::OnPanelClosed() {
    HideHelp();
    HideTryIt();
    CancelEdit();
}

void KnotSettingsPanel::BeginEdit(int set) {
    if (set != 1 && set != 2) throw std::out_of_range("set must be 1 or 2");
    HideHelp();
    HideTryIt();
    // Recorded only when coming from the root view. Going from pair 1 straight to pair 2 would
    // otherwise replace it with the editor's own position.
    if (!editor_.IsOpen()) rootScroll_ = scroll->VerticalPosition();
    editor_.Open(set, State.Custom(set));
    editorTitle->text = texts_.Copy(QString("Custom%1").arg(set));
    Reflow();
    scroll->SetVerticalPosition(1);
}

void KnotSettingsPanel::SaveEdit() {
    if (!editor_.IsOpen()) return;
    State.Custom(EditingSet()) = editor_.Draft();
    // The draft has to be in State by now: Select saves State and then closes the editor.
    Select(EditingSet());
}

void KnotSettingsPanel::SelectDefault() {
    Select(0);
}

void KnotSettingsPanel::Select(int card) {
    State.selected = card;
    State.Persist();
    ApplySelection();
    // Nothing is lost here, as State is already saved. It comes after ApplySelection so that the
    // cards are repainted with the player's flag cleared.
    CancelEdit();
}

void KnotSettingsPanel::CancelEdit() {
    const bool wasOpen = editor_.IsOpen();
    editor_.Close();
    RefreshCards();
    Reflow();
    // Also reached with no editor open, from Select and OnPanelClosed, and then the user's scroll
    // position is left alone.
    if (wasOpen) scroll->SetVerticalPosition(rootScroll_);
}

void KnotSettingsPanel::RefreshCards() {
    // While the player's colours are in force no card is marked, although State.selected still
    // remembers one.
    if (built_) editor_.PaintCards(State, Saved::PlayerColoursInForce() ? PairEditor::NoCard : State.selected);
}

void KnotSettingsPanel::ApplySelection() {
    applyingSelection_ = true;
    // The picker calls below can raise onChoiceChanged, and AdoptPickerColours would take that for
    // a choice made in the player. The guard is lifted on every way out, including the early
    // return for the Default card.
    const Finally done([this] { applyingSelection_ = false; });
    Saved::SetPlayerColoursInForce(false);
    if (State.selected == 0) return picker->ResetToDefault();
    const Pair& pair = State.selected == 1 ? State.custom1 : State.custom2;
    picker->SetColor(pair.first.ToColor());
    picker->SetSecondColor(pair.second.ToColor());
}

void KnotSettingsPanel::AdoptPickerColours() {
    if (applyingSelection_) return;
    // Colours chosen in the player belong to no card, and leave the user's pairs as they are. The rope's own
    // colours are the Default card's.
    const bool custom = picker->Choice().customColoursSelected;
    // With card 2 selected, a custom colour picked in the player leaves selected at 2 and sets the
    // flag. Going back to the rope's own colours sets selected to 0 and clears the flag.
    if (!custom) {
        State.selected = 0;
        State.Persist();
    }
    Saved::SetPlayerColoursInForce(custom);
    RefreshCards();
}

void KnotSettingsPanel::ToggleSensitivity() {
    sensitivityBody->SetActive(!SensitivityExpanded());
    sensitivityIndicator->text = SensitivityExpanded() ? "−" : "+";
    Reflow();
}

void KnotSettingsPanel::SetTextSize(int index) {
    // An index outside the table throws here, before the text size is touched.
    textSizing->SetFontDelta(TextSizes.at(index).offset);
    RefreshSize();
    Reflow();
}

void KnotSettingsPanel::RefreshSize() {
    const int delta = textSizing->fontDelta;
    // Ranges rather than exact matches, so an offset between the table's values still marks a
    // button: -4 and -2 give 0, 0 and 1 give 1, 3 gives 2.
    const int selected = delta < -1 ? 0 : delta < 2 ? 1 : 2;
    for (int i = 0; i < SizeCount; ++i) {
        sizeBorders[i]->color = Color::Clear();
        theme_.StyleChoice(*SizeButtons[i], *sizeFrames[i], i == selected);
        SizeButtons[i]->Object().GetInChildren<Label>()->fontSize = TextSizes[i].specimenSize;
    }
}

}  // namespace tovrel
