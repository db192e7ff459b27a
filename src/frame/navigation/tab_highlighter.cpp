/*
 * Finds the first active panel every frame, records which steps have been visited, and sets each
 * tab's colour and whether it can be pressed from the two.
 */
#include "frame/navigation/tab_highlighter.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace tovrel {

void TabHighlighter::OnStart() {
    unlockedTabs_.assign(std::min(tabButtons.size(), panels.size()), false);
    if (!unlockedTabs_.empty()) unlockedTabs_.front() = true;
    previousActivePanelIndex_ = ShownStep();
}

void TabHighlighter::OnUpdate() {
    const int shown = ShownStep();
    if (shown >= 0 && shown < std::ssize(unlockedTabs_)) {
        // Going back locks the later steps again: from step 2 to step 1 this clears 1 and 2, and
        // the line below the next restores 1.
        if (shown < previousActivePanelIndex_) std::fill(unlockedTabs_.begin() + shown, unlockedTabs_.end(), false);
        previousActivePanelIndex_ = shown;
        unlockedTabs_[shown] = true;
    }
    RefreshTabs(shown);
}

int TabHighlighter::ShownStep() const {
    const auto shown = std::ranges::find_if(panels, [](const SceneObject* step) { return step && step->IsActive(); });
    return shown == panels.end() ? -1 : static_cast<int>(shown - panels.begin());
}

void TabHighlighter::RefreshTabs(int shown) const {
    for (int index = 0; index < std::ssize(tabButtons); ++index) {
        Button* tab = tabButtons[index];
        if (!tab) continue;
        // A jump from step 0 to step 2 leaves tab 1 disabled, as it was never shown.
        tab->interactable = index <= shown && index < std::ssize(unlockedTabs_) && unlockedTabs_[index];
        if (auto* image = tab->Object().Get<Image>()) image->color = index == shown ? activeColor : inactiveColor;
    }
}

}  // namespace tovrel
