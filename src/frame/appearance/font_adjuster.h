#pragma once

#include <set>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace tovrel {

/// The authored sizes of the label beside it. Clones carry it, so the offset is never added twice.
class FontBaselineTag : public Component {
public:
    bool ready = false;
    float size = 0;
    float min = 0;
    float max = 0;
};

/// Owns the user's text size: an offset that is added to the authored size of every label.
class fontadjuster : public Component {
public:
    static constexpr const char* OffsetPrefKey = "FontSizeOffset";
    /// The same offset under its earlier key.
    static constexpr const char* DeltaPrefKey = "FontDelta";
    /// The preset that the offset falls in: 0, 1 or 2.
    static constexpr const char* ButtonPrefKey = "FontSizeOffset.Button";

    int fontDelta = 3;
    Ref<Button> smallButton, mediumButton, largeButton;
    int smallFontOffset = -4;
    int mediumFontOffset = 0;
    int largeFontOffset = 3;
    /// The labels to resize; with both lists empty, all that the app holds.
    std::vector<Ref<Label>> targetTexts;
    std::vector<Ref<RichLabel>> targetTMPTexts;

    /// Clamps, saves and resizes.
    void SetFontDelta(int value);
    void SetFontOffset(int value) { SetFontDelta(value); }
    void SetFontSize(int value) { SetFontDelta(value); }
    void SelectSmall() { SetFontDelta(smallFontOffset); }
    void SelectMedium() { SetFontDelta(mediumFontOffset); }
    void SelectLarge() { SetFontDelta(largeFontOffset); }
    /// One point at a time, within the range of the usual presets.
    void IncreaseFont();
    void DecreaseFont();

    /// Remembers a label's authored sizes, once, and applies the offset. Nothing needs to be undone when it goes.
    void RegisterText(Label* label) const;
    /// Replaces the authored sizes with `authoredSize`, and applies the offset.
    void RegisterText(Label* label, int authoredSize) const;
    /// Nothing to forget: the authored sizes live only on the label's tag, which stays, so that a label registered
    /// again is sized from what it was authored with.
    void UnregisterText(const Label* /*label*/) const {}
    /// The label keeps its current size for good.
    void ExcludeSpecimen(Label* label);
    void RefreshTexts();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Save() const;
    void Resize(Label& label, const FontBaselineTag& baseline) const;

    std::set<Ref<Label>> specimens_;
};

}  // namespace tovrel
