#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace tovrel {

/// Colours a row of step tabs after the step on show. Tabs lead back to steps already visited, never forward.
class TabHighlighter : public Component {
public:
    std::vector<Ref<Button>> tabButtons;
    std::vector<Ref<SceneObject>> panels;
    Color activeColor = Color::Bytes(255, 235, 4);
    Color inactiveColor = Color::White();

private:
    void OnStart() override;
    void OnUpdate() override;

    /// -1 when no step is shown.
    int ShownStep() const;
    void RefreshTabs(int shown) const;

    std::vector<bool> unlockedTabs_;
    int previousActivePanelIndex_ = -1;
};

}  // namespace tovrel
