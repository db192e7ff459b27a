#pragma once

#include "settings/colour_pairs.h"
#include "settings/page/settings_theme.h"

namespace tovrel {

/// Shows the colour cards, and the unsaved pair that is being edited.
class PairEditor {
public:
    static constexpr int Closed = -1;
    /// For `PaintCards`: the rope wears colours of no card.
    static constexpr int NoCard = -1;

    PairEditor(const SettingsReferences& page, const SettingsTheme& theme) : page_(page), theme_(theme) {}

    /// 1 or 2, or Closed.
    int EditingSet() const { return editingSet_; }
    bool IsOpen() const { return editingSet_ != Closed; }
    /// 0 for the first colour, 1 for the second.
    int EditingColour() const { return editingColour_; }
    const ColourPair& Draft() const { return draft_; }

    /// Puts the editor in the place of the page's other rows.
    void Open(int set, const ColourPair& pair);
    void Close();
    void ChooseColour(int index);
    void OnSliderChanged();
    /// Brings the sliders, the swatches and the preview in line with the draft.
    void SyncEditor();

    /// The pairs of `state`, with the card `ticked` (0 to 2, or NoCard) marked as the rope's.
    void PaintCards(const SavedColourPairs& state, int ticked) const;
    void PaintColourTracks() const;

private:
    ColourVector& EditedColour() { return editingColour_ == 0 ? draft_.first : draft_.second; }
    void ShowEditor(bool shown) const;

    const SettingsReferences& page_;
    const SettingsTheme& theme_;
    int editingSet_ = Closed;
    int editingColour_ = 0;
    ColourPair draft_;
};

}  // namespace tovrel
