#pragma once

#include "app/frame/shell.h"

// The pieces that BuildShell puts together.

namespace tovrel {

FrameServices BuildServices(SceneObject& holder);
HomeSlots BuildHome(SceneObject& panel);
SceneObject& BuildTopBar(SceneObject& container, backfeature& navigation, SceneObject& menu);
SceneObject& BuildBottomBar(SceneObject& container);
SceneObject& BuildMenu(SceneObject& ui);
/// The logo beside the app's name.
SceneObject& AddBrand(SceneObject& parent);
Image& AddLogo(SceneObject& parent, float size);
/// "Version 1.0.0".
SceneObject& AddVersionLine(SceneObject& parent);

/// Moves `entry` in front of the first of its siblings that has a later place.
void TakePlace(SceneObject& entry, int place);

}  // namespace tovrel
