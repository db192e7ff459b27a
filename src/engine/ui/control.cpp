/*
 * Turns pointer events into the state and look of pressable controls. Pointer handlers only set a
 * pressed flag; the tint is worked out from it again in every late update, so a change to
 * `interactable` or to a FadeGroup above shows without any notification. Toggle and Slider send
 * user input through the same setters that code calls, and the variants without notification do
 * the storing and update the parts.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace tovrel {

bool Control::IsInteractable() const {
    for (const SceneObject* object = &Object(); object != nullptr; object = object->Parent()) {
        if (const auto* fade = object->GetEnabled<FadeGroup>(); fade && !fade->interactable) return false;
    }
    return interactable;
}

void Control::OnPointerDown(PointerEvent& /*event*/) {
    pressed_ = true;
}

void Control::OnPointerUp(PointerEvent& /*event*/) {
    pressed_ = false;
}

void Control::OnEnable() {
    pressed_ = false;
    ApplyTint();
}

void Control::OnLateUpdate() {
    // A handler that suppresses the click also withholds the release.
    if (Input::Touches().empty()) pressed_ = false;
    ApplyTint();
}

void Control::OnDisable() {
    pressed_ = false;
    if (targetGraphic) targetGraphic->tint = tints.normal;
}

void Control::ApplyTint() const {
    if (!targetGraphic) return;
    const Color& usable = pressed_ ? tints.pressed : tints.normal;
    targetGraphic->tint = IsInteractable() ? usable : tints.disabled;
}

void Button::OnClick(PointerEvent& /*event*/) {
    if (IsInteractable()) onClick.Emit();
}

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    SetOnWithoutNotify(on);
    onValueChanged.Emit(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    on_ = on;
    if (checkMark) checkMark->SetEnabled(on);
}

void Toggle::OnClick(PointerEvent& /*event*/) {
    if (IsInteractable()) SetOn(!on_);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    // Brings the check mark in line with `on_`, also when no setter has run yet, and raises no
    // signal.
    SetOnWithoutNotify(on_);
}

float Slider::Value() const {
    return std::max(minValue, std::min(value_, maxValue));
}

void Slider::SetValue(float value) {
    const float before = Value();
    SetValueWithoutNotify(value);
    // Clamped values are compared, so dragging on past an end that is already reached raises
    // nothing.
    if (Value() != before) onValueChanged.Emit(Value());
}

void Slider::SetValueWithoutNotify(float value) {
    // The comparisons in Value() would turn a NaN into `minValue`, so it is dropped and the old
    // value stays.
    if (std::isnan(value)) return;
    // Rounding comes before clamping, so the limits win: with a `maxValue` of 2.5, 2.7 becomes 3
    // and then 2.5.
    value_ = wholeNumbers ? std::round(value) : value;
    value_ = Value();
    PlaceParts();
}

void Slider::OnPointerDown(PointerEvent& event) {
    Control::OnPointerDown(event);
    const bool onHandle = handle && handle->ContainsScreenPoint(event.position);
    grip_ = onHandle ? handle->FromScreen(event.position).x : 0;
    if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (!IsInteractable()) return;
    const SceneObject* part = handle ? handle : fill;
    const SceneObject& track = part ? *part->Parent() : Object();
    const Rect rect = track.LocalRect();
    // On a track from -100 to 100, a pointer at 56 with a grip of 6 counts as 50, which gives the
    // fraction 0.75.
    const float fraction = InverseLerp(rect.min.x, rect.max.x, track.FromScreen(event.position).x - grip_);
    SetValue(std::lerp(minValue, maxValue, fraction));
}

void Slider::OnEnable() {
    Control::OnEnable();
    PlaceParts();
}

void Slider::OnLateUpdate() {
    Control::OnLateUpdate();
    PlaceParts();
}

void Slider::PlaceParts() const {
    if (fill) {
        fill->box.anchorMin.x = 0;
        fill->box.anchorMax.x = Fraction();
    }
    if (handle) handle->box.anchorMin.x = handle->box.anchorMax.x = Fraction();
}

}  // namespace tovrel
