/*
 * Decides when touches belong to the colour sliders rather than to the player's gestures. Guards
 * put themselves in a shared set while enabled, and BlocksInput asks them whether a pointer is
 * over their slider. A shared latch carries a yes on until nothing is pressed. Each guard also
 * tells its picker when a press on its slider begins and ends.
 */
#include "player/colours/rope_colour_input_guard.h"

#include <set>

#include "engine/scene/startup.h"
#include "engine/ui/input.h"
#include "player/colours/independent_rope_color_picker.h"

namespace tovrel {
namespace {

/// The guards that are enabled.
std::set<const RopeColourInputGuard*> controls;
bool suppressUntilRelease = false;

const StartupHook resetHook(StartupPhase::Registration, &RopeColourInputGuard::ResetState);

}  // namespace

void RopeColourInputGuard::Bind(Slider& slider, IndependentRopeColorPicker& owner) {
    slider.Object().GetOrAdd<RopeColourInputGuard>().owner_ = owner;
}

bool RopeColourInputGuard::BlocksInput() {
    const bool anyPressed = !Input::Touches().empty() || Input::IsSecondaryHeld();
    const bool overSlider = std::ranges::any_of(controls, &RopeColourInputGuard::IsUnderPointer);
    // The old latch counts only while something is pressed. A finger that goes down on a slider
    // and strays off it still blocks, and the first call after all are lifted, with no pointer
    // over a slider, returns false.
    suppressUntilRelease = anyPressed && (suppressUntilRelease || overSlider);
    return suppressUntilRelease || overSlider;
}

void RopeColourInputGuard::ResetState() {
    controls.clear();
    suppressUntilRelease = false;
}

void RopeColourInputGuard::OnPointerDown(PointerEvent& /*event*/) {
    pressed_ = suppressUntilRelease = true;
    if (owner_) owner_->OnColourSliderPointerDown();
}

void RopeColourInputGuard::OnPointerUp(PointerEvent& /*event*/) {
    Release();
}

void RopeColourInputGuard::OnEnable() {
    controls.insert(this);
}

void RopeColourInputGuard::OnDisable() {
    controls.erase(this);
    // A slider hidden in mid-press may get no pointer-up, so the press is ended here.
    Release();
}

bool RopeColourInputGuard::IsUnderPointer() const {
    const Slider* slider = Object().Get<Slider>();
    if (!owner_ || !owner_->IsActiveAndEnabled() || !owner_->pickerEnabled || !slider || !slider->IsInteractable()) {
        return false;
    }
    const auto inside = [this](Vec2 point) { return Object().ContainsScreenPoint(point); };
    return inside(Input::PointerPosition()) || std::ranges::any_of(Input::Touches(), inside, &Touch::position);
}

void RopeColourInputGuard::Release() {
    // Clearing the flag as it is read reports each press's end once, even if both pointer-up and
    // disabling come here.
    if (std::exchange(pressed_, false) && owner_) owner_->OnColourSliderPointerUp();
}

}  // namespace tovrel
