#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/input.h"

namespace tovrel {

/// Lets a picture be pinched larger, dragged about and double-tapped back, inside its parent, which should clip it.
/// The picture never leaves a gap in that window.
class interactiveimagezoom : public Component {
public:
    static constexpr double HintSeconds = 7;

    float minZoom = 1;
    float maxZoom = 4;
    float zoomSpeed = 0.1F;
    /// The most seconds between the two taps of a double tap.
    float doubleTapTime = 0.3F;
    /// A hint, shown for a while each time the picture appears.
    Ref<SceneObject> timedInfoObject;
    /// Shown while fingers are zooming or moving the picture.
    Ref<SceneObject> handles;

    /// The scale at which the picture just covers its window; never below `minZoom`.
    float GetMinCoverScale() const;
    /// Multiplies the scale, about the picture's centre.
    void ZoomAt(float factor);
    void ResetZoom();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void HandleTouchZoom();
    void HandleDrag();
    void ClampImagePosition();
    Routine HideInfoAfterDelay();
    SceneObject& Mask() const { return *Object().Parent(); }

    std::optional<double> lastTapTime_;
    /// Where the finger was, while one that came down inside the window is dragging.
    std::optional<Vec2> lastDragPos_;
    RoutineHandle hideInfoCoroutine_;
};

}  // namespace tovrel
