/*
 * Moves the content by writing its box position from three sources: the finger during a drag,
 * steps of the wheel, and the glide or spring of the late update. Overshoot tells them how far a
 * move would carry the content past an end, and the movement kind decides what becomes of that
 * excess. OnBeginDrag stores the anchors from which OnDrag measures. The late update ends with
 * ReportChange, which also stores the position from which the next one derives the drag's speed.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/time.h"
#include "engine/ui/layout.h"

namespace tovrel {
namespace {

constexpr float LinesPerNotch = 6;
/// A press on a list that glides faster than this only stops it.
constexpr float CatchSpeed = 400;

/// How far content pulled `pull` past its end follows the finger: ever less, and never a whole view.
float Stretch(float pull, float viewLength) {
    // In a view of 1000, a pull of 100 gives about 52 and a pull of 1000 about 355.
    return std::copysign((1 - 1 / (std::abs(pull) * 0.55F / std::max(viewLength, 1.0F) + 1)) * viewLength, pull);
}

/// Moves `offset` towards 0 as a critically damped spring does in `seconds`.
void Spring(float& offset, float& speed, float settleTime, float seconds) {
    // This is the exact solution for the interval, not a step-by-step sum, so a long frame cannot
    // make it diverge. The lower limit keeps a settle time of zero from dividing by zero.
    const float rate = 2 / std::max(settleTime, 1e-4F);
    const float decay = std::exp(-rate * seconds);
    const float drift = (speed + rate * offset) * seconds;
    speed = (speed - rate * drift) * decay;
    offset = (offset + drift) * decay;
}

}  // namespace

Rect ScrollView::ContentBounds() const {
    // Content smaller than the view counts as filling it, on the sides away from its pivot.
    Rect bounds = content->RectIn(Viewport());
    const Vec2 lack = Viewport().Size() - bounds.Size();
    for (const int axis : {0, 1}) {
        if (lack[axis] <= 0) continue;
        // With a pivot of 1, content 300 high in a view of 500 gets all 200 missing units below
        // it, so its top stays the edge that counts.
        bounds.min[axis] -= lack[axis] * content->box.pivot[axis];
        bounds.max[axis] += lack[axis] * (1 - content->box.pivot[axis]);
    }
    return bounds;
}

float ScrollView::Position(int axis) const {
    const auto start = static_cast<float>(axis);
    if (!content) return start;
    const Rect bounds = ContentBounds();
    const Rect view = Viewport().LocalRect();
    const float range = bounds.Size()[axis] - view.Size()[axis];
    // The share of the hidden length that lies before the view's low edge. For content of 1500 in
    // a view of 500 whose low edges are 400 apart, that is 400 / 1000 = 0.4.
    return range > 0.01F ? (view.min[axis] - bounds.min[axis]) / range : start;
}

void ScrollView::SetPosition(int axis, float position) {
    if (!content) return;
    UpdateLayout();
    const Rect bounds = ContentBounds();
    const Rect view = Viewport().LocalRect();
    // Position solved for the move. In the same example with the view's low edge at 0, asking for
    // 1 gives 0 - 1000 + 400 = -600.
    const float shift = view.min[axis] - position * (bounds.Size()[axis] - view.Size()[axis]) - bounds.min[axis];
    if (std::abs(shift) < 0.01F) return;
    content->box.position[axis] += shift;
    velocity[axis] = 0;
}

// Positive is a gap at the low end, negative one at the high end, and subtracting it from the move
// closes the gap. Both cannot occur on one axis, as ContentBounds is never shorter than the view.
Vec2 ScrollView::Overshoot(Vec2 shift) const {
    Vec2 overshoot;
    if (movement == Movement::Unrestricted) return overshoot;
    const Rect bounds = ContentBounds();
    const Rect view = Viewport().LocalRect();
    for (const int axis : {0, 1}) {
        const float pastLow = bounds.min[axis] + shift[axis] - view.min[axis];
        const float pastHigh = bounds.max[axis] + shift[axis] - view.max[axis];
        if (Scrolls(axis) && pastLow > 0.01F) overshoot[axis] = pastLow;
        if (Scrolls(axis) && pastHigh < -0.01F) overshoot[axis] = pastHigh;
    }
    return overshoot;
}

void ScrollView::OnPotentialDrag(PointerEvent& event) {
    // The speed has to be read before StopMovement clears it.
    if (velocity.Length() > CatchSpeed) event.eligibleForClick = false;
    StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!content || !IsActiveAndEnabled()) return;
    dragging_ = true;
    // Goes back to where the pointer was before this frame, so the movement that began the drag
    // counts too.
    pointerStart_ = Viewport().FromScreen(event.position - event.delta);
    contentStart_ = content->box.position;
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!dragging_ || !content) return;
    // Measured from the start of the drag, not from the last frame, so the stretch does not add up
    // and the content follows the finger back exactly.
    const Vec2 wanted = contentStart_ + Viewport().FromScreen(event.position) - pointerStart_;
    const Vec2 overshoot = Overshoot(wanted - content->box.position);
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const float give = movement == Movement::Elastic ? Stretch(overshoot[axis], Viewport().Size()[axis]) : 0;
        content->box.position[axis] = wanted[axis] - overshoot[axis] + give;
    }
}

void ScrollView::OnEndDrag(PointerEvent& /*event*/) {
    dragging_ = false;
}

void ScrollView::OnWheel(PointerEvent& event) {
    if (!content) return;
    const Vec2 step = Vec2{event.scroll.x, -event.scroll.y} * (wheelSensitivity * LinesPerNotch);
    const Vec2 shift{horizontal ? step.x : 0, vertical ? step.y : 0};
    if (shift == Vec2{}) {
        // The search starts at the parent so that it cannot find this view again.
        ScrollView* outer = Object().Parent() ? Object().Parent()->GetInParents<ScrollView>() : nullptr;
        if (outer && outer->IsEnabled()) outer->OnWheel(event);
        return;
    }
    StopMovement();
    // The wheel stops at the end even when movement is elastic.
    content->box.position += shift - Overshoot(shift);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;

    if (dragging_) {
        // A running average: at 60 frames a second, each frame blends in about a sixth of the
        // latest speed, which evens out jitter and leaves a speed to glide with after release.
        if (inertia) velocity = Lerp(velocity, (content->box.position - lastContentPosition_) / seconds, seconds * 10);
    } else {
        const Vec2 overshoot = Overshoot();
        for (const int axis : {0, 1}) Glide(axis, overshoot[axis], seconds);
        if (movement == Movement::Clamped) {
            // Measured again because Glide has just moved the content.
            const Vec2 excess = Overshoot();
            content->box.position -= excess;
            if (excess != Vec2{}) StopMovement();
        }
    }
    ReportChange();
}

void ScrollView::Glide(int axis, float overshoot, float seconds) {
    float& position = content->box.position[axis];
    float& speed = velocity[axis];
    if (movement == Movement::Elastic && overshoot != 0) {
        // Content that has shrunk far away from the view is back at once rather than after a long flight.
        const float reach = Viewport().Size()[axis];
        float left = std::abs(overshoot) > reach ? 0 : overshoot;
        Spring(left, speed, elasticity, seconds);
        // The spring only approaches its end, so it is stopped within half a unit of it or once it
        // has crossed.
        if (std::abs(left) < 0.5F || left * overshoot < 0) left = speed = 0;
        position += left - overshoot;
    } else if (inertia && Scrolls(axis)) {
        speed *= std::pow(decelerationRate, seconds);
        // Decay alone would never reach zero.
        if (std::abs(speed) < 8) speed = 0;
        position += speed * seconds;
    } else {
        speed = 0;
    }
}

void ScrollView::ReportChange() {
    const Rect bounds = ContentBounds();
    const Rect view = Viewport().LocalRect();
    lastContentPosition_ = content->box.position;
    if (bounds == lastBounds_ && view == lastView_) return;
    lastBounds_ = bounds;
    lastView_ = view;
    // Emitted after the new values are stored, so a handler that moves the content causes another
    // report in a later frame.
    onValueChanged.Emit({HorizontalPosition(), VerticalPosition()});
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

}  // namespace tovrel
