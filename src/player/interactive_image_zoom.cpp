/*
 * Zooms and drags a picture behind a mask by wheel, pinch, double tap and one-finger drag. Each
 * update applies the wheel, then touches, then the drag. Scale changes go through `ZoomAt`, and
 * both it and `HandleDrag` finish with `ClampImagePosition`, which keeps the picture's edges from
 * leaving a gap where it is larger than the mask.
 */
#include "player/interactive_image_zoom.h"

#include "engine/scene/time.h"
#include "player/gesture_sensitivity.h"
#include "player/gestures.h"

namespace tovrel {
namespace {

constexpr float ZoomPerWheelNotch = 1.2F;

}  // namespace

float interactiveimagezoom::GetMinCoverScale() const {
    const Vec2 picture = Object().Size();
    if (picture.x <= 0 || picture.y <= 0) return minZoom;
    // A 200x100 picture in a 400x300 mask needs 2 across and 3 down, so 3 covers both, unless
    // `minZoom` is higher.
    return std::max({Mask().Width() / picture.x, Mask().Height() / picture.y, minZoom});
}

void interactiveimagezoom::ZoomAt(float factor) {
    // `Limit` tests the minimum first, so covering the mask wins even when that takes more than
    // `maxZoom`; `std::clamp` is undefined for such limits.
    const float scale = KnotGestureSensitivity::Limit(Object().box.scale.x * factor, GetMinCoverScale(), maxZoom);
    Object().box.scale = {scale, scale};
    ClampImagePosition();
}

void interactiveimagezoom::ResetZoom() {
    Object().box.position = {};
    // A factor of 0 falls below the minimum, so the scale lands exactly on the cover scale.
    ZoomAt(0);
}

void interactiveimagezoom::OnCreate() {
    Object().box.pivot = Align::Center;
    ClampImagePosition();
}

void interactiveimagezoom::OnEnable() {
    Restart(hideInfoCoroutine_, HideInfoAfterDelay());
    ResetZoom();
}

void interactiveimagezoom::OnUpdate() {
    const float notches = Input::Wheel().y;
    if (notches != 0 && Mask().ContainsScreenPoint(Input::PointerPosition()))
        ZoomAt(std::pow(ZoomPerWheelNotch, notches));
    // This sets `handles` from the pinch alone, so `HandleDrag` must follow to turn them on again
    // for a single finger.
    HandleTouchZoom();
    HandleDrag();
}

void interactiveimagezoom::HandleTouchZoom() {
    const std::optional<Pinch> pinch = Pinch::Current();
    const bool isPinching = pinch && std::ranges::all_of(Input::Touches(), [this](const Touch& touch) {
                                return Mask().ContainsScreenPoint(touch.position);
                            });
    SetActive(handles, isPinching);
    // At `zoomSpeed` 1, fingers spreading by 50 pixels give a factor of 1.5.
    if (isPinching) ZoomAt(1 + pinch->spread * zoomSpeed * 0.01F);

    if (const Touch* touch = SingleTouch(); touch && touch->phase == Touch::Phase::Began) {
        if (lastTapTime_ && Time::Now() - *lastTapTime_ < doubleTapTime) ResetZoom();
        lastTapTime_ = Time::Now();
    }
}

void interactiveimagezoom::HandleDrag() {
    const Touch* touch = SingleTouch();
    // A second finger also ends the drag. The finger left after a pinch has no Began phase, so it
    // can't make the picture jump.
    if (!touch || touch->IsOver()) lastDragPos_.reset();
    if (!touch || Object().box.scale.x <= GetMinCoverScale()) return;

    const bool inside = Mask().ContainsScreenPoint(touch->position);
    SetActive(handles, inside);
    if (!inside) return;
    // In the window's own units, so that the picture stays under the finger at any screen size.
    const Vec2 finger = Mask().FromScreen(touch->position);
    if (touch->phase == Touch::Phase::Began) lastDragPos_ = finger;
    if (!lastDragPos_) return;
    // Stores the new finger position while subtracting the old one, so each frame adds only its
    // own movement.
    Object().box.position += finger - *std::exchange(lastDragPos_, finger);
    ClampImagePosition();
}

void interactiveimagezoom::ClampImagePosition() {
    Box& box = Object().box;
    // A 400-wide picture at scale 1.5 in a 500-wide mask overhangs by 50 on each side, so its
    // position may run from -50 to 50. Without overhang the axis is centred.
    const Vec2 overhang = (Object().Size() * box.scale.x - Mask().Size()) / 2;
    for (const int axis : {0, 1}) {
        box.position[axis] = overhang[axis] > 0 ? std::clamp(box.position[axis], -overhang[axis], overhang[axis]) : 0;
    }
}

Routine interactiveimagezoom::HideInfoAfterDelay() {
    SetActive(timedInfoObject, true);
    // Suspends the coroutine instead of blocking its caller.
    co_await Seconds(HintSeconds);
    SetActive(timedInfoObject, false);
}

}  // namespace tovrel
