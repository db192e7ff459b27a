#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"

namespace tovrel {

/// What a control multiplies its graphic's colour by.
struct ControlTints {
    Color normal = Color::White();
    Color pressed{0.78F, 0.78F, 0.78F, 0.85F};
    Color disabled{1, 1, 1, 0.45F};
};

/// Something that can be pressed. It needs a hit-testable graphic on or below its object.
class Control : public Component, public PressHandler {
public:
    bool interactable = true;
    /// Shows the pressed and disabled looks.
    Ref<Graphic> targetGraphic;
    ControlTints tints;

    /// `interactable`, and no FadeGroup above says otherwise.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void ApplyTint() const;

    bool pressed_ = false;
};

class Button : public Control, public ClickHandler {
public:
    Signal<> onClick;

    void OnClick(PointerEvent& event) override;
};

class Toggle : public Control, public ClickHandler {
public:
    /// Enabled while the toggle is on.
    Ref<Graphic> checkMark;
    Signal<bool> onValueChanged;

    bool IsOn() const { return on_; }
    /// Raises `onValueChanged` if that changes it.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void OnClick(PointerEvent& event) override;

private:
    void OnEnable() override;

    bool on_ = false;
};

/// A horizontal slider. The fill and the handle are anchored along the width of their own parents.
class Slider : public Control, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<SceneObject> fill;
    Ref<SceneObject> handle;
    Signal<float> onValueChanged;

    float Value() const;
    /// 0 at `minValue`, 1 at `maxValue`.
    float Fraction() const { return InverseLerp(minValue, maxValue, Value()); }
    /// Clamps the value, and raises `onValueChanged` if it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void PlaceParts() const;

    float value_ = 0;
    /// Where the handle was taken hold of, so that it does not jump under the finger.
    float grip_ = 0;
};

}  // namespace tovrel
