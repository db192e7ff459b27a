#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace tovrel {

/// Shows one list of objects and hides another, for a button or the back key.
class panel_controller : public Component {
public:
    std::vector<Ref<SceneObject>> openPanels;
    std::vector<Ref<SceneObject>> closePanels;
    /// The back key toggles too, besides taking its usual step.
    bool enableBackButtonToggle = false;

    void TogglePanels() const;

private:
    void OnUpdate() override;
};

/// Hides two objects and shows one, for a button.
class DisablePanels : public Component {
public:
    Ref<SceneObject> objectToDisable1;
    Ref<SceneObject> objectToDisable2;
    Ref<SceneObject> objectToEnable;

    void reopen() const;
};

}  // namespace tovrel
