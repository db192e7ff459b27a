#pragma once

#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/ui/input.h"

namespace tovrel {

/// What two fingers did since the previous frame, in pixels.
struct Pinch {
    /// How much further apart they are.
    float spread = 0;
    /// How far their midpoint moved.
    Vec2 shift;
    /// Their midpoint now.
    Vec2 centre;

    /// None unless exactly two fingers are down.
    static std::optional<Pinch> Current();
};

/// The finger that is down, or null unless there is exactly one.
const Touch* SingleTouch();

/// Whether a gesture at a screen point is meant for `page`, and not for a slider on it or a dialog or menu over it.
/// Without a page every point is.
bool ReachesPage(Vec2 screenPoint, const SceneObject* page);

/// Changes the width of a picture by `change`, within limits, and keeps its proportions.
void ZoomWidth(SceneObject& picture, float change, float minWidth, float maxWidth);

/// Changes the width of a picture to `width`, within limits, keeping its proportions and the screen point under the
/// pointer where it is, as far as the picture may stay in view (`KeepInView`).
void ZoomAbout(SceneObject& picture, Vec2 screenPoint, float width, float minWidth, float maxWidth);
/// Moves a picture so that it stays in view of its parent: centred across an axis in which it is smaller, and
/// leaving no gap in one in which it is larger.
void KeepInView(SceneObject& picture);

}  // namespace tovrel
