/*
 * Runs the colour pair editor and paints the colour cards. A draft copy of the pair is edited, so
 * the caller's pair stays as it was until someone reads the draft back. Slider movements go into
 * the half of the draft that is chosen, and SyncEditor then repaints the sliders, swatches, frames
 * and preview from it. Both of these do nothing while the editor is closed.
 */
#include "settings/page/pair_editor.h"

#include "settings/preview/fixed_sheet_bend_preview.h"

namespace tovrel {
namespace {

void Show(FixedSheetBendPreview& preview, const ColourPair& pair) {
    preview.SetColours(pair.first.ToColor(), pair.second.ToColor());
}

/// A strip whose colour at each position 0..1 is given.
std::shared_ptr<Texture> Gradient(Color (*colourAt)(float)) {
    constexpr int Steps = 256;
    QImage strip(Steps, 1, QImage::Format_RGB32);
    // Dividing by 255 rather than 256 makes the last pixel land exactly on 1, as the first does on
    // 0.
    for (int i = 0; i < Steps; ++i) strip.setPixelColor(i, 0, colourAt(static_cast<float>(i) / (Steps - 1)).ToQColor());
    auto texture = Texture::Make(std::move(strip));
    texture->repeats = false;
    return texture;
}

}  // namespace

void PairEditor::Open(int set, const ColourPair& pair) {
    editingSet_ = set;
    draft_ = pair;
    ShowEditor(true);
    // Comes after the set and the draft are in place, because the sync it triggers returns at once
    // while the set is still Closed.
    ChooseColour(0);
}

void PairEditor::Close() {
    editingSet_ = Closed;
    ShowEditor(false);
}

void PairEditor::ShowEditor(bool shown) const {
    SetActive(page_.editor, shown);
    for (SceneObject* row : page_.rootOnly) SetActive(row, !shown);
}

void PairEditor::ChooseColour(int index) {
    editingColour_ = index;
    SyncEditor();
}

void PairEditor::OnSliderChanged() {
    if (!IsOpen()) return;
    EditedColour() = {page_.hueSlider->Value(), page_.saturationSlider->Value(), page_.brightnessSlider->Value()};
    SyncEditor();
}

void PairEditor::SyncEditor() {
    if (!IsOpen()) return;
    // The values are set without notification, so that writing the draft to the sliders does not
    // come back as a user's change.
    page_.hueSlider->SetValueWithoutNotify(EditedColour().x);
    page_.saturationSlider->SetValueWithoutNotify(EditedColour().y);
    page_.brightnessSlider->SetValueWithoutNotify(EditedColour().z);
    page_.swatches[0]->color = draft_.first.ToColor();
    page_.swatches[1]->color = draft_.second.ToColor();
    for (int i = 0; i < page_.ColourCount; ++i) {
        const bool edited = i == editingColour_;
        page_.colourBorders[i]->color = Color::Clear();
        page_.colourFrames[i]->SetStyle(Color::Clear(), edited ? theme_.Gold() : theme_.TowardsGold(0.42F),
                                        edited ? 4 : 2);
    }
    // The last renderer belongs to the editor; the ones at 0 to 2 show the cards.
    Show(*page_.previewRenderers.back(), draft_);
}

void PairEditor::PaintCards(const SavedColourPairs& state, int ticked) const {
    page_.previewRenderers[0]->SetDefault();
    Show(*page_.previewRenderers[1], state.custom1);
    Show(*page_.previewRenderers[2], state.custom2);
    for (int i = 0; i < page_.PairCount; ++i) {
        page_.pairBorders[i]->color = Color::Clear();
        theme_.StyleChoice(*page_.PairButtons[i], *page_.cardFrames[i], i == ticked);
        SceneObject& tick = *page_.PairButtons[i]->Object().Find(page_.TickName);
        tick.SetActive(i == ticked);
        tick.MoveToFront();
    }
}

void PairEditor::PaintColourTracks() const {
    page_.hueTrack->texture = Gradient([](float at) { return Color::FromHsv({at, 1, 1}); });
    // Saturation and brightness are drawn as gold rails, through which nothing must show.
    page_.satTrack->texture = page_.valueTrack->texture = nullptr;
}

}  // namespace tovrel
