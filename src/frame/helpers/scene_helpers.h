#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace tovrel {

/// Lets the camera beside it see very far.
class ExtendClip : public Component {
private:
    void OnStart() override;
};

/// The scenes of a build. The app has just the one.
struct SceneList {
    int count = 1;
    int active = 0;
    /// Puts a scene in place of the current one.
    std::function<void(int)> load;
};

/// Makes the button beside it lead to another scene, and greys it when that scene is the current one.
class SwitchScenes : public Component {
public:
    int sceneNum = 0;
    SceneList scenes;

    void Press() const;

private:
    void OnStart() override;
};

// Marks without behaviour.
class haptic : public Component {};
class disabletouch : public Component {};
class autopanelclose : public Component {};

}  // namespace tovrel
