#pragma once

#include <map>

#include "engine/ui/input.h"
#include "engine/ui/pointer_event.h"

namespace tovrel {

class InputField;

/// Turns each frame's input into presses, clicks, drags, wheel turns and typing for the objects under it.
class EventRouter {
public:
    /// The topmost object with a hit-testable graphic at a screen point, or null.
    static SceneObject* HitTest(Vec2 screenPoint);
    /// The control that was pressed last, until something else is pressed.
    static SceneObject* Selected();
    /// Selecting anything but the text field being edited ends the editing.
    static void Select(SceneObject* object);
    /// The text field that has the keyboard, or null.
    static InputField* FocusedField();

    void Dispatch();

private:
    void Press(const Touch& touch);
    void Move(const Touch& touch);
    void Release(const Touch& touch);

    std::map<int, PointerEvent> presses_;
};

}  // namespace tovrel
