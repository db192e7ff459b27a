#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/signal.h"

namespace tovrel {

/// One press from down to up, in screen pixels. Handlers may change it, and may pass it on to other handlers.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// Since the previous frame.
    Vec2 delta;
    /// Wheel notches.
    Vec2 scroll;

    /// The topmost hit-testable object under the pointer, now and at the press.
    Ref<SceneObject> hovered;
    Ref<SceneObject> rawPressed;
    /// The objects whose handlers get the release and the drag.
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;

    bool eligibleForClick = false;
    /// Off, a drag begins with the first movement.
    bool useDragThreshold = true;
    bool dragging = false;

    /// The press will end in no click, and its release goes to nobody unless it is already on its way.
    void SuppressClick() {
        eligibleForClick = false;
        pressed = rawPressed = nullptr;
        useDragThreshold = true;
    }
};

// A component takes part in pointer input by also deriving from these. An event goes to the nearest object, at or
// above the one that was hit, that has an enabled handler of its kind, and there to all such handlers.

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(PointerEvent& /*event*/) {}
    /// Also sent when a drag on another object takes the press over.
    virtual void OnPointerUp(PointerEvent& /*event*/) {}
};

class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnClick(PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// At the press, before it is known whether a drag will follow.
    virtual void OnPotentialDrag(PointerEvent& /*event*/) {}
    /// True leaves a drag that mainly runs along `axis` to an object further up, if one will have it.
    virtual bool DeclinesDrag(int /*axis*/) const { return false; }
    virtual void OnBeginDrag(PointerEvent& /*event*/) {}
    virtual void OnDrag(PointerEvent& /*event*/) {}
    virtual void OnEndDrag(PointerEvent& /*event*/) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(PointerEvent& event) = 0;
};

/// Offers an object's presses as signals, for binding in the scene.
class PressTrigger : public Component, public PressHandler {
public:
    Signal<> onDown;
    Signal<> onUp;

    void OnPointerDown(PointerEvent& /*event*/) override { onDown.Emit(); }
    void OnPointerUp(PointerEvent& /*event*/) override { onUp.Emit(); }
};

}  // namespace tovrel
