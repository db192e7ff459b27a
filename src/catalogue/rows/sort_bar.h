#pragma once

#include <optional>
#include <vector>

#include "engine/ui/control.h"
#include "model/knot_sort_mode.h"

namespace tovrel {

class theme_change;

/// A page's sort buttons. It reports the one that is tapped, and colours them for the page's mode and the theme.
class SortBar : public Component {
public:
    void AddButton(Button& button, KnotSortMode mode);
    /// The first button of that mode, or null.
    Button* ButtonOf(KnotSortMode mode) const;
    /// Makes the buttons of `mode` stand out, if there are any; none leaves every button plain.
    void Highlight(std::optional<KnotSortMode> mode);

    /// With the mode's number.
    Signal<int> onChosen;
    /// The rim of the highlighted buttons.
    float selectedOutlineWidth = 3;

private:
    struct Entry {
        Ref<Button> button;
        KnotSortMode mode;
    };

    void OnCreate() override;
    void OnEnable() override { Highlight(mode_); }
    void Choose(int mode) { onChosen.Emit(mode); }

    std::vector<Entry> entries_;
    std::optional<KnotSortMode> mode_ = KnotSortMode::AlphabeticalAZ;
    Ref<theme_change> theme_;
};

}  // namespace tovrel
