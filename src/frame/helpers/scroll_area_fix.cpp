/*
 * Turns the finger's movement over a drag into the velocity of a scroll view. Samples gather from
 * OnBeginDrag to OnEndDrag, FingerSpeed and FlickVelocity make a velocity of them, and SetVelocity
 * limits and applies it. Between drags OnLateUpdate smooths the view's velocity against the last
 * one applied, held in smoothedVelocity_.
 */
#include "frame/helpers/scroll_area_fix.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/ui/canvas.h"

namespace tovrel {

void CopyScrollFeel(const ScrollView& from, ScrollView& to) {
    to.horizontal = from.horizontal;
    to.vertical = from.vertical;
    to.movement = from.movement;
    to.elasticity = from.elasticity;
    to.inertia = from.inertia;
    to.decelerationRate = from.decelerationRate;
    to.wheelSensitivity = from.wheelSensitivity;
}

void scrollareafix::OnCreate() {
    if (!parentScrollRect) parentScrollRect = Object().Get<ScrollView>();
}

void scrollareafix::OnStart() {
    for (ScrollView* child : childScrollRects) {
        if (!child || !parentScrollRect) continue;
        CopyScrollFeel(*parentScrollRect, *child);
        // The axes are set after the copy, which would otherwise overwrite them with the parent's.
        child->horizontal = false;
        child->vertical = true;
    }
}

void scrollareafix::OnBeginDrag(PointerEvent& event) {
    if (!parentScrollRect) return;
    dragging_ = true;
    previousVelocity_ = smoothedVelocity_ = parentScrollRect->velocity.y;
    samples_.clear();
    AddSample(event.position);
}

void scrollareafix::OnEndDrag(PointerEvent& event) {
    if (!parentScrollRect) return;
    dragging_ = false;
    AddSample(event.position);
    const float speed = FingerSpeed();
    if (std::abs(speed) < minFlickSpeed) return;

    SetVelocity(FlickVelocity(speed));
    // Taken after the limit is applied, so a run of quick flicks builds on the speed the list
    // really got.
    lastSetVelocity_ = smoothedVelocity_;
    lastFlickTime_ = Time::Now();
}

void scrollareafix::OnLateUpdate() {
    if (dragging_ || !parentScrollRect) return;
    // A list that has been stopped, by a finger or by code, stays stopped.
    const float velocity = parentScrollRect->velocity.y;
    // If the view has slowed from 1000 to 900, a smoothing of 0.18 gives 918. Passing 0 on also
    // clears smoothedVelocity_, so old speed can't creep back.
    SetVelocity(velocity == 0 ? 0 : Lerp(velocity, smoothedVelocity_, velocitySmoothing));
}

void scrollareafix::AddSample(Vec2 position) {
    samples_.push_back({position.y, Time::Real()});
    while (!samples_.empty() && std::ssize(samples_) > sampleCount) samples_.pop_front();
}

float scrollareafix::FingerSpeed() const {
    if (samples_.size() < 2) return 0;
    // The floor of a millisecond prevents division by zero when the samples share a time.
    const double seconds = std::max(samples_.back().time - samples_.front().time, 0.001);
    return static_cast<float>((samples_.back().y - samples_.front().y) / seconds);
}

float scrollareafix::FlickVelocity(float fingerSpeed) const {
    // Screen pixels become canvas units: 1200 a second at a scale of 2 and a multiplier of 1.35
    // gives 810.
    const float flick =
        (invert ? -1.0F : 1.0F) * fingerSpeed / std::max(Canvas::ScaleOf(Object()), 0.001F) * flickMultiplier;
    // A quick repeat after 1000 turns that 810 into 120 + 1620 = 1740. Otherwise the flick is
    // added to a blend of the view's velocity now and its velocity before the drag.
    const bool consecutive = lastFlickTime_ && Time::Now() - *lastFlickTime_ < consecutiveFlickTimeout;
    const float velocity =
        consecutive ? lastSetVelocity_ * momentumCarry + flick * consecutiveFlickMultiplier
                    : parentScrollRect->velocity.y * (1 - momentumCarry) + previousVelocity_ * momentumCarry + flick;

    const float position = parentScrollRect->VerticalPosition();
    const bool nearEnd = parentScrollRect->content && (position < 0.05F || position > 0.95F);
    return dampenFlickAtEdges && nearEnd ? velocity * edgeDamping : velocity;
}

void scrollareafix::SetVelocity(float velocity) {
    smoothedVelocity_ = std::clamp(velocity, -maxVelocity, maxVelocity);
    parentScrollRect->velocity = {0, smoothedVelocity_};
}

}  // namespace tovrel
