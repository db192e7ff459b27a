/*
 * Shifts the size of labels by one saved number of units, `fontDelta`. SetFontDelta is the centre:
 * it clamps the value, saves it and resizes the labels. Each label's original sizes are kept in a
 * FontBaselineTag on its object, and new sizes are worked out from that tag, so repeated changes
 * do not add up.
 */
#include "frame/appearance/font_adjuster.h"

#include <algorithm>

#include "engine/io/preferences.h"
#include "frame/everything.h"

namespace tovrel {
namespace {

constexpr int OffsetLimit = 299;
// These bound only the single steps; SetFontDelta itself accepts anything within OffsetLimit. A
// step up from beyond the highest step lands on it.
constexpr int LowestStep = -4;
constexpr int HighestStep = 3;
constexpr float SmallestSize = 1;
constexpr float LargestSize = 300;

void Remember(FontBaselineTag& tag, float size, float min, float max) {
    tag.ready = true;
    tag.size = size;
    tag.min = min;
    tag.max = max;
}

}  // namespace

void fontadjuster::OnCreate() {
    // Falls back from one key to the other and then to the highest step. What is found is saved
    // again under both keys.
    SetFontDelta(Preferences::GetInt(OffsetPrefKey, Preferences::GetInt(DeltaPrefKey, HighestStep)));
}

void fontadjuster::OnEnable() {
    if (smallButton) smallButton->onClick.Connect(*this, [this] { SelectSmall(); });
    if (mediumButton) mediumButton->onClick.Connect(*this, [this] { SelectMedium(); });
    if (largeButton) largeButton->onClick.Connect(*this, [this] { SelectLarge(); });
}

void fontadjuster::OnDisable() {
    for (Button* button : {smallButton, mediumButton, largeButton}) {
        if (button) button->onClick.Disconnect(*this);
    }
}

void fontadjuster::SetFontDelta(int value) {
    fontDelta = std::clamp(value, -OffsetLimit, OffsetLimit);
    Save();
    RefreshTexts();
}

void fontadjuster::IncreaseFont() {
    SetFontDelta(std::min(fontDelta + 1, HighestStep));
}

void fontadjuster::DecreaseFont() {
    SetFontDelta(std::max(fontDelta - 1, LowestStep));
}

void fontadjuster::Save() const {
    Preferences::SetInt(OffsetPrefKey, fontDelta);
    Preferences::SetInt(DeltaPrefKey, fontDelta);
    // Below -1 is button 0, from -1 to 1 is button 1, and 2 or more is button 2.
    Preferences::SetInt(ButtonPrefKey, fontDelta < -1 ? 0 : fontDelta < 2 ? 1 : 2);
    Preferences::Save();
}

// Every label from Everything is resized only when both lists are empty.
void fontadjuster::RefreshTexts() {
    for (Label* label : targetTexts) RegisterText(label);
    for (RichLabel* label : targetTMPTexts) RegisterText(label);
    if (!targetTexts.empty() || !targetTMPTexts.empty()) return;
    for (Label* label : Everything<Label>()) RegisterText(label);
}

void fontadjuster::RegisterText(Label* label) const {
    if (!label || specimens_.contains(label)) return;
    auto& baseline = label->Object().GetOrAdd<FontBaselineTag>();
    // Recorded once, before the first resize. A label of 36 becomes 39 at a delta of 3 and 34 at
    // -2, not 37.
    if (!baseline.ready) Remember(baseline, label->fontSize, label->minSize, label->maxSize);
    Resize(*label, baseline);
}

// Overwrites the recorded baseline with the given size. Its minimum and maximum become equal, so
// best fit has no range left to choose from.
void fontadjuster::RegisterText(Label* label, int authoredSize) const {
    if (!label) return;
    auto& baseline = label->Object().GetOrAdd<FontBaselineTag>();
    const auto size = static_cast<float>(authoredSize);
    Remember(baseline, size, size, size);
    Resize(*label, baseline);
}

void fontadjuster::ExcludeSpecimen(Label* label) {
    if (label) specimens_.insert(label);
}

void fontadjuster::Resize(Label& label, const FontBaselineTag& baseline) const {
    // Plain labels get whole sizes; rich labels keep the fraction.
    const bool whole = !label.As<RichLabel>();
    const auto shifted = [&](float authored, float least) {
        const float size = std::clamp(authored + static_cast<float>(fontDelta), least, LargestSize);
        return whole ? static_cast<float>(RoundToInt(size)) : size;
    };
    label.fontSize = shifted(baseline.size, SmallestSize);
    if (!label.bestFit) return;
    label.minSize = shifted(baseline.min, SmallestSize);
    // The new minimum is the lower bound here, so the maximum cannot fall below it.
    label.maxSize = shifted(baseline.max, label.minSize);
}

}  // namespace tovrel
