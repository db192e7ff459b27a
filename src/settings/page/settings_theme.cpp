/*
 * Reads a background, an ink and a gold colour from objects of the scene and spreads them over the
 * page, the colour editor and the pop-ups. Bind() takes the gold and the label that supplies the
 * ink, so it must come before Apply(), which reads the other two and then paints. IsStale() tells
 * when to apply again, while StyleChoice() and TowardsGold() use the colours as last read.
 */
#include "settings/page/settings_theme.h"

#include "engine/io/preferences.h"
#include "frame/appearance/theme_change.h"
#include "player/viewer/load_3d_knot.h"

namespace tovrel {
namespace {

constexpr Color PreviewBackground{0.2735849F, 0.2735849F, 0.2735849F, 1};

template <class T>
void Paint(const std::vector<Ref<T>>& graphics, Color color) {
    for (const Ref<T>& graphic : graphics) {
        if (graphic) graphic->color = color;
    }
}

/// The editor and the pop-ups are dark in both themes.
void WhitenLabels(const SceneObject& root) {
    for (Label* label : root.GetAllInChildren<Label>(Inactive::Include)) label->color = Color::White();
}

void WhitenFace(Graphic& face) {
    face.color = Color::White();
    if (auto* label = face.Object().GetInChildren<Label>()) label->color = Color::White();
}

// Changes the vertical layout alone; the horizontal one is left to the slider, whose fill follows
// its value.
void CentreSlim(SceneObject& rail) {
    rail.box.anchorMin.y = rail.box.anchorMax.y = 0.5F;
    rail.box.size.y = SettingsTheme::RailThickness;
    rail.box.position.y = 0;
}

void PaintRailPart(SceneObject* part, Color color) {
    if (!part) return;
    CentreSlim(*part);
    if (auto* image = part->Get<Image>()) {
        image->SetEnabled(true);
        image->color = color;
    }
}

void PaintBrandedRail(const Slider& slider) {
    PaintRailPart(slider.Object().Find("Background"), SettingsTheme::RailBackground);
    PaintRailPart(slider.fill, SettingsTheme::RailFill);
    CentreSlim(*slider.fill->Parent());
}

}  // namespace

void SettingsTheme::Bind(theme_change* theme) {
    theme_ = theme;
    originalLabel_ = page_.knotPlayer->loopToggle->Object().GetInChildren<Label>(Inactive::Include);
    // Read once, unlike the background and the ink, which each Apply() reads afresh.
    gold_ = page_.knotPlayer->swipeSensitivitySlider->handle->Get<Image>()->color;
}

bool SettingsTheme::IsDark() const {
    // A stored 0 means dark, any other number light.
    return theme_ ? theme_->isDarkMode : Preferences::GetInt(theme_change::ThemePrefKey) == 0;
}

bool SettingsTheme::IsStale() const {
    return (theme_ && theme_->isDarkMode != lastDark_) || page_.closeImage->color != ink_ ||
           (page_.viewportImage && page_.viewportImage->color != Color::Clear());
}

void SettingsTheme::Apply() {
    // These are read before anything is painted, as the painting below uses all three.
    lastDark_ = IsDark();
    background_ = page_.settingsPanel->Find<Image>(page_.BackgroundName)->color;
    ink_ = originalLabel_->color;
    PaintPage();
    PaintEditor();
    WhitenLabels(*page_.helpPopup);
    WhitenLabels(*page_.tryModal);
}

void SettingsTheme::PaintPage() const {
    if (page_.viewportImage) page_.viewportImage->color = Color::Clear();
    Paint(page_.surfaces, Color::Clear());
    page_.SensitivityButton->targetGraphic->color = Color::Clear();

    for (const Ref<SettingsLabel>& marker : texts_.Labels()) marker->Text()->color = ink_;
    Paint(page_.infoArtwork, ink_);
    // Nothing else brings the close button in line, and until it is, the page would be repainted every frame.
    page_.closeImage->color = page_.sensitivityLabel->color = page_.sensitivityIndicator->color = ink_;
    Paint(page_.selectionBadges, gold_);

    for (SettingsSurface* ring : page_.infoRings) {
        // The ring lies 70% of the way from background to ink: a channel of 0.2 against 1.0 gives
        // 0.76.
        if (ring) ring->SetStyle(Color::Clear(), Lerp(background_, ink_, 0.7F), 2);
    }
    for (SettingsSurface* container : page_.containers)
        container->SetStyle(Color::Clear(), lastDark_ ? gold_ : ink_, 3);
    // Comes after the labels were given the ink colour, since it turns the label on each of these
    // faces white again.
    for (Image* face : page_.actionFaces) {
        if (face) WhitenFace(*face);
    }
}

void SettingsTheme::PaintEditor() const {
    for (const Slider* slider : {page_.hueSlider.Get(), page_.saturationSlider.Get(), page_.brightnessSlider.Get()}) {
        slider->handle->Get<Image>()->color = gold_;
    }
    WhitenFace(*page_.CancelButton->targetGraphic);
    WhitenFace(*page_.DoneButton->targetGraphic);
    WhitenLabels(*page_.editor);
    if (page_.previewFrame) page_.previewFrame->SetStyle(PreviewBackground, TowardsGold(0.4F), 2);
    // Has to follow WhitenLabels(), which turns every label under the editor white, these
    // included.
    if (const auto* model = page_.NativeWideButton()->GetInChildren<Label>(Inactive::Include)) {
        Paint(page_.colourLabels, model->color);
    }
}

void SettingsTheme::KeepRailsBranded() const {
    for (const Slider* slider : {page_.swipeSlider.Get(), page_.rotationSlider.Get(), page_.saturationSlider.Get(),
                                 page_.brightnessSlider.Get()}) {
        // The fill's colour stands for the whole rail: while it matches, nothing is touched, and
        // once it differs, colours and thickness are both restored.
        if (slider->fill && slider->fill->Get<Image>()->color != RailFill) PaintBrandedRail(*slider);
    }
}

void SettingsTheme::StyleChoice(Button& button, SettingsSurface& frame, bool chosen) const {
    WhitenFace(*button.targetGraphic);
    // A button that is no longer chosen gets a clear edge of width 0, which removes the gold one.
    frame.SetStyle(Color::Clear(), chosen ? gold_ : Color::Clear(), chosen ? 4 : 0);
}

}  // namespace tovrel
