#include "frame/navigation/tab_highlighter.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace tovrel {

void TabHighlighter::OnStart() {
    unlockedTabs.assign(std::min(tabButtons.size(), panels.size()), false);
    if (!unlockedTabs.empty()) unlockedTabs.front() = true;
    previousActivePanelIndex = ShownStep();
}

void TabHighlighter::OnUpdate() {
    const int shown = ShownStep();
    if (shown >= 0 && shown < std::ssize(unlockedTabs)) {
        if (shown < previousActivePanelIndex) std::fill(unlockedTabs.begin() + shown, unlockedTabs.end(), false);
        previousActivePanelIndex = shown;
        unlockedTabs[shown] = true;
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
        tab->interactable = index <= shown && index < std::ssize(unlockedTabs) && unlockedTabs[index];
        if (auto* image = tab->Object().Get<Image>()) image->color = index == shown ? activeColor : inactiveColor;
    }
}

}  // namespace tovrel
