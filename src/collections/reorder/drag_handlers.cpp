/*
 * A press on a row goes through a small state machine: it starts a timed hold, movement may settle
 * it first, and lifting the pointer stops the hold and tells whether it was a tap. Decide makes
 * the choice final and, for a drag, hands over to RowReorder, which follows the pointer by itself.
 * Scroll gestures are passed on to the list's own drag handlers. A handle just waits for a short
 * hold and then lets a drag event start the drag.
 */
#include "collections/reorder/drag_handlers.h"

#include <numbers>

#include "engine/ui/canvas.h"
#include "engine/ui/event_router.h"
#include "engine/ui/scroll_view.h"
#include "frame/helpers/tween.h"
#include "frame/navigation/home_page_switcher.h"

namespace tovrel {
namespace {

// Screen pixels.
constexpr float TapThreshold = 18;
constexpr float HorizontalDragThreshold = 24;
constexpr float HandleDragThreshold = 12;

constexpr float ShortHoldSeconds = 0.1F;
constexpr float HoldingAlpha = 0.6F;
constexpr float HoldingSwell = 0.05F;

// Distance from the press on each axis, without direction, so a swipe up and a swipe down are
// judged alike.
Vec2 Travel(const PointerEvent& event) {
    const Vec2 travel = event.position - event.pressPosition;
    return {std::abs(travel.x), std::abs(travel.y)};
}

/// Dims the row and lets it swell once over `seconds`.
Routine ShowHolding(Ref<SceneObject> row, float seconds) {
    const Finally restore([&] {
        if (!row) return;
        row->GetOrAdd<FadeGroup>().alpha = 1;
        row->box.scale = {1, 1};
    });
    const auto swell = [&](float t) {
        // The sine is 0 at both ends and 1 halfway, so the scale goes from 1 to 1.05 and back to
        // 1.
        row->box.scale = Vec2{1, 1} * (1 + HoldingSwell * std::sin(std::numbers::pi_v<float> * t));
    };
    row->GetOrAdd<FadeGroup>().alpha = HoldingAlpha;
    co_await Tween(seconds, Clock::Real, swell);
}

}  // namespace

void CustomListDragReorderItem::Initialize(RowReorder& manager, float holdTime, SceneObject& target) {
    manager_ = manager;
    holdDuration_ = holdTime;
    reorderTarget_ = target;
}

void CustomListDragReorderItem::OnPointerDown(PointerEvent& /*event*/) {
    press_ = Press::Undecided;
    Restart(holdCoroutine_, manager_->IsEditReorderModeActive() ? HoldInReorderMode() : Hold());
}

Routine CustomListDragReorderItem::Hold() {
    co_await ShowHolding(reorderTarget_, holdDuration_);
    EventRouter::Select(nullptr);
    Decide(Press::Dragging);
}

Routine CustomListDragReorderItem::HoldInReorderMode() {
    co_await RealSeconds(ShortHoldSeconds);
    // Only arms the press: OnDrag starts the drag once the pointer has travelled more than 18
    // pixels, so a hold without movement still ends as a tap.
    press_ = Press::Armed;
}

void CustomListDragReorderItem::Decide(Press press) {
    press_ = press;
    holdCoroutine_.Stop();
    homepageswitcher::IgnoreAllSwitchersUntilPointerUp();
    if (press == Press::Dragging) manager_->BeginEditItemDrag(*reorderTarget_);
}

void CustomListDragReorderItem::OnPotentialDrag(PointerEvent& event) {
    ForwardToList(&DragHandler::OnPotentialDrag, event);
}

void CustomListDragReorderItem::OnDrag(PointerEvent& event) {
    const Vec2 travel = Travel(event);
    if (travel.Length() > TapThreshold) event.eligibleForClick = false;

    // In reorder mode a row without a handle can be dragged in any direction, so there a sideways
    // movement must not cancel.
    const bool sidewaysCancels = useDragHandleInReorderMode_ || !manager_->IsEditReorderModeActive();
    const bool open = press_ == Press::Undecided || press_ == Press::Armed;
    // Before the hold ends, travel of (10, 20) scrolls and (30, 10) cancels, while (20, 5) leaves
    // the press open because sideways needs more than 24.
    if (press_ == Press::Undecided && travel.y > travel.x && travel.y > TapThreshold) {
        Decide(Press::Scrolling);
        // The list has so far had only the potential drag; it needs the beginning before the
        // OnDrag that follows below for this same event.
        ForwardToList(&DragHandler::OnBeginDrag, event);
    } else if (open && sidewaysCancels && travel.x > HorizontalDragThreshold) {
        Decide(Press::Cancelled);
    } else if (press_ == Press::Armed && travel.Length() > TapThreshold) {
        Decide(Press::Dragging);
    }
    if (press_ == Press::Scrolling) ForwardToList(&DragHandler::OnDrag, event);
}

void CustomListDragReorderItem::OnPointerUp(PointerEvent& event) {
    holdCoroutine_.Stop();
    const bool tapped =
        (press_ == Press::Undecided || press_ == Press::Armed) && Travel(event).Length() <= TapThreshold;
    if (!tapped) return event.SuppressClick();
    // Does nothing outside reorder mode, where the tap simply stays a click.
    manager_->ExitEditReorderMode();
}

void CustomListDragReorderItem::OnEndDrag(PointerEvent& event) {
    if (press_ == Press::Scrolling) ForwardToList(&DragHandler::OnEndDrag, event);
}

void CustomListDragReorderItem::ForwardToList(void (DragHandler::*handler)(PointerEvent&), PointerEvent& event) const {
    const auto* list = Object().GetInParents<ScrollView>();
    if (!list) return;
    // Each enabled drag handler beside the scroll view gets the event, not just the view itself.
    for (const auto& component : list->Object().Components()) {
        auto* target = component->As<DragHandler>();
        if (target && component->IsEnabled()) (target->*handler)(event);
    }
}

void CustomListDragHandle::Initialize(RowReorder& manager, SceneObject& item) {
    manager_ = manager;
    item_ = item;
}

void CustomListDragHandle::OnPointerDown(PointerEvent& /*event*/) {
    holdComplete_ = false;
    Restart(holdCoroutine_, Hold());
}

Routine CustomListDragHandle::Hold() {
    co_await RealSeconds(ShortHoldSeconds);
    holdComplete_ = true;
    homepageswitcher::IgnoreAllSwitchersUntilPointerUp();
    manager_->EnterEditReorderMode();
}

void CustomListDragHandle::OnDrag(PointerEvent& event) {
    if (!holdComplete_) return;
    event.eligibleForClick = false;
    // Comes again with each further drag event; those calls are turned away while the drag runs.
    manager_->BeginEditItemDrag(*item_);
}

void CustomListDragHandle::OnPointerUp(PointerEvent& event) {
    holdCoroutine_.Stop();
    holdComplete_ = false;
    if (Travel(event).Length() > HandleDragThreshold) event.SuppressClick();
}

}  // namespace tovrel
