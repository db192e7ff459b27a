#pragma once

#include "engine/ui/control.h"

namespace tovrel {

class IndependentRopeColorPicker;

/// Sits on a colour slider and keeps the touches that belong to it away from the player's gestures.
class RopeColourInputGuard : public Component, public PressHandler {
public:
    static void Bind(Slider& slider, IndependentRopeColorPicker& owner);
    /// True while a pointer is over a colour slider, and from a press there until everything is released.
    static bool BlocksInput();
    /// Forgets every guard and press, as a new run does.
    static void ResetState();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsUnderPointer() const;
    void Release();

    Ref<IndependentRopeColorPicker> owner_;
    bool pressed_ = false;
};

}  // namespace tovrel
