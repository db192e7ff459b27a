#pragma once

#include "engine/ui/pointer_event.h"

namespace tovrel {

/// Moves `content` inside `viewport` under the finger and the wheel. It needs a hit-testable graphic under the pointer.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    /// What happens at the ends.
    enum class Movement { Elastic, Clamped, Unrestricted };

    Ref<SceneObject> content;
    /// The view's own object when not set.
    Ref<SceneObject> viewport;
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// About how many seconds the content takes to spring back.
    float elasticity = 0.1F;
    bool inertia = true;
    /// The share of the speed that is left after a second of gliding.
    float decelerationRate = 0.135F;
    /// Canvas units a line; a notch of the wheel is six lines.
    float wheelSensitivity = 22;
    /// Of the content, in canvas units a second.
    Vec2 velocity;
    /// After a frame in which the content moved or either size changed, with both positions.
    Signal<Vec2> onValueChanged;

    SceneObject& Viewport() const { return viewport ? *viewport : Object(); }
    bool IsDragging() const { return dragging_; }
    void StopMovement() { velocity = {}; }

    /// 1 at the top, 0 at the bottom; 1 when everything fits.
    float VerticalPosition() const { return Position(1); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }
    /// 0 at the left, 1 at the right; 0 when everything fits.
    float HorizontalPosition() const { return Position(0); }
    void SetHorizontalPosition(float position) { SetPosition(0, position); }

    void OnPotentialDrag(PointerEvent& event) override;
    bool DeclinesDrag(int axis) const override { return !Scrolls(axis); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnWheel(PointerEvent& event) override;

private:
    void OnLateUpdate() override;
    void OnDisable() override;

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Rect ContentBounds() const;
    float Position(int axis) const;
    void SetPosition(int axis, float position);
    /// How far past an end the content would be after moving by `shift`.
    Vec2 Overshoot(Vec2 shift = {}) const;
    void Glide(int axis, float overshoot, float seconds);
    void ReportChange();

    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 lastContentPosition_;
    Rect lastBounds_;
    Rect lastView_;
};

}  // namespace tovrel
