/*
 * Finds the object under each pointer and carries every press through to its release. Dispatch
 * handles typing first, then touches, then the wheel; a touch gets an entry in `presses_` when it
 * begins, and that entry is updated by Move and taken out by Release. Events go to the nearest
 * object at or above the hit one that has a fitting handler. The selected object is shared by all
 * routers and, together with the field's own focus flag, decides where typing goes.
 */
#include "engine/ui/event_router.h"

#include "engine/base/qt_geometry.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"

namespace tovrel {
namespace {

constexpr float DragThresholdPixels = 10;

Ref<SceneObject> selected;

// Walks the subtree depth first, with the point carried into each object's own space. Children
// come before the object's own graphic and the last child before the first, so the topmost one
// wins. An inactive object or a fade group that is not hit-testable rules out everything below it.
SceneObject* HitBelow(SceneObject& object, const Rect& parentRect, QPointF pointInParent) {
    if (!object.IsActive()) return nullptr;
    if (const auto* fade = object.GetEnabled<FadeGroup>(); fade && !fade->hitTestable) return nullptr;

    bool invertible = false;
    const QPointF point = object.ToParent(parentRect).inverted(&invertible).map(pointInParent);
    const Rect rect = object.box.RectIn(parentRect.Size());
    // Without an inverse, as at a scale of zero, the point has no place in the object. Only a
    // ClipMask ties the children to the rectangle; otherwise a child that sticks out can still be
    // hit.
    if (!invertible || (object.GetEnabled<ClipMask>() && !rect.Contains(FromQt(point)))) return nullptr;

    for (int i = object.ChildCount() - 1; i >= 0; --i) {
        if (SceneObject* hit = HitBelow(object.Child(i), rect, point)) return hit;
    }
    const auto* graphic = object.GetEnabled<Graphic>();
    const bool hit = graphic && graphic->hitTestable && graphic->hitPadding.Shrink(rect).Contains(FromQt(point));
    return hit ? &object : nullptr;
}

/// The nearest object at or above `object` with an enabled handler of one of the kinds.
template <class... Handlers>
SceneObject* NearestWith(SceneObject* object) {
    while (object && !(object->GetEnabled<Handlers>() || ...)) object = object->Parent();
    return object;
}

template <class Handler>
void Send(const SceneObject* object, void (Handler::*method)(PointerEvent&), PointerEvent& event) {
    if (!object) return;
    // By index, as a handler may add components.
    for (std::size_t i = 0; i < object->Components().size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component& component = *object->Components()[i];
        auto* handler = component.As<Handler>();
        // Checked just before each call, so a component that an earlier handler has disabled is
        // passed over.
        if (handler && component.IsActiveAndEnabled()) Guarded([&] { (handler->*method)(event); });
    }
}

bool Declines(const SceneObject& object, int axis) {
    return std::ranges::any_of(object.Components(), [axis](const auto& component) {
        const auto* handler = component->template As<DragHandler>();
        return handler && component->IsEnabled() && handler->DeclinesDrag(axis);
    });
}

void BeginDrag(PointerEvent& event) {
    const Vec2 travel = event.position - event.pressPosition;
    // The larger part of the travel picks the axis: (3, -12) is vertical, and a tie counts as
    // vertical too.
    const int axis = std::abs(travel.x) > std::abs(travel.y) ? 0 : 1;
    SceneObject* taker = event.dragged;
    while (taker && Declines(*taker, axis)) taker = NearestWith<DragHandler>(taker->Parent());
    // If every candidate declines, the drag stays with the nearest one, which must therefore cope
    // with a drag it has declined.
    if (taker) event.dragged = taker;

    event.dragging = true;
    Send(event.dragged, &DragHandler::OnBeginDrag, event);
    // When another object takes over the drag, as when a press on a button turns into a scroll,
    // the pressed one is released at once. The release goes out before the click is suppressed, as
    // suppressing would withhold it.
    if (event.pressed.Get() != event.dragged.Get()) {
        Send(event.pressed, &PressHandler::OnPointerUp, event);
        event.SuppressClick();
    }
}

void DispatchWheel() {
    if (Input::Wheel() == Vec2{}) return;
    PointerEvent event{.position = Input::PointerPosition(), .scroll = Input::Wheel()};
    event.hovered = EventRouter::HitTest(event.position);
    Send(NearestWith<WheelHandler>(event.hovered), &WheelHandler::OnWheel, event);
}

void DispatchTyping() {
    for (const raw::Event& event : Input::Typed()) {
        // Looked up again for each event, because Escape or Return may have ended the editing; the
        // rest of the frame's typing is then dropped.
        InputField* field = EventRouter::FocusedField();
        if (!field) return;
        if (const auto* key = std::get_if<raw::Key>(&event)) field->OnKey(*key);
        if (const auto* composition = std::get_if<raw::Composition>(&event)) field->OnComposition(*composition);
    }
}

}  // namespace

SceneObject* EventRouter::HitTest(Vec2 screenPoint) {
    const SceneObject& root = Scene::Root();
    for (int i = root.ChildCount() - 1; i >= 0; --i) {
        if (!root.Child(i).GetEnabled<Canvas>()) continue;
        if (SceneObject* hit = HitBelow(root.Child(i), {}, ToQt(screenPoint))) return hit;
    }
    return nullptr;
}

SceneObject* EventRouter::Selected() {
    return selected;
}

void EventRouter::Select(SceneObject* object) {
    InputField* field = FocusedField();
    // Changed before Unfocus, so handlers of `onEndEdit` already see the new selection.
    selected = object;
    if (field && &field->Object() != object) field->Unfocus();
}

InputField* EventRouter::FocusedField() {
    InputField* field = selected ? selected->Get<InputField>() : nullptr;
    return field && field->IsFocused() ? field : nullptr;
}

void EventRouter::Dispatch() {
    DispatchTyping();
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == Touch::Phase::Began) {
            Press(touch);
        } else if (presses_.contains(touch.id)) {
            // The last movement is delivered before the release, so a drag gets its final position
            // before it ends.
            Move(touch);
            if (touch.IsOver()) Release(touch);
        }
    }
    DispatchWheel();
}

void EventRouter::Press(const Touch& touch) {
    SceneObject* hit = HitTest(touch.position);
    PointerEvent& event = presses_[touch.id] = {
        .pointerId = touch.id,
        .position = touch.position,
        .pressPosition = touch.position,
        .hovered = hit,
        .rawPressed = hit,
        .pressed = NearestWith<PressHandler, ClickHandler>(hit),
        .dragged = NearestWith<DragHandler>(hit),
        .eligibleForClick = true,
    };
    // Comes before the press is sent, so a field being edited has finished by the time the new
    // control reacts. A press outside all controls selects null and ends the editing as well.
    Select(NearestWith<Control>(hit));
    Send(event.pressed, &PressHandler::OnPointerDown, event);
    Send(event.dragged, &DragHandler::OnPotentialDrag, event);
}

void EventRouter::Move(const Touch& touch) {
    PointerEvent& event = presses_.at(touch.id);
    event.position = touch.position;
    event.delta = touch.delta;
    if (touch.delta == Vec2{}) return;

    event.hovered = HitTest(touch.position);
    const bool farEnough = (event.position - event.pressPosition).Length() >= DragThresholdPixels;
    // From (100, 100) to (106, 108) is a distance of exactly 10, which is enough. The frame that
    // begins a drag also sends the first OnDrag.
    if (event.dragged && !event.dragging && (farEnough || !event.useDragThreshold)) BeginDrag(event);
    if (event.dragging) Send(event.dragged, &DragHandler::OnDrag, event);
}

void EventRouter::Release(const Touch& touch) {
    PointerEvent event = std::move(presses_.extract(touch.id).mapped());
    Send(event.pressed, &PressHandler::OnPointerUp, event);

    SceneObject* clicked = NearestWith<ClickHandler>(event.rawPressed);
    const bool lifted = touch.phase == Touch::Phase::Ended;
    // Handlers are compared, not the objects hit, so pressing a button's label and lifting over
    // its icon still clicks. A cancelled touch never clicks. If the pressed object itself was
    // dragged, the click still arrives with `dragging` set, and its handler has to check that.
    if (lifted && event.eligibleForClick && clicked == NearestWith<ClickHandler>(HitTest(touch.position))) {
        Send(clicked, &ClickHandler::OnClick, event);
    }
    if (event.dragging) Send(event.dragged, &DragHandler::OnEndDrag, event);
}

}  // namespace tovrel
