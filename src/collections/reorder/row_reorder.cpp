/*
 * Runs reorder mode and the drag itself. A drag is a routine that polls the pointer each frame,
 * scrolls the list near its edges, moves the row to the slot under the pointer and, when the
 * pointer lifts, emits the new order if it differs from the old one. Entering the mode notes the
 * state of the buttons and switches them off; leaving it stops the drag and gives them back, after
 * a short delay while the component is active.
 */
#include "collections/reorder/row_reorder.h"

#include "catalogue/rows/row_parts.h"
#include "collections/reorder/drag_handlers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "frame/helpers/tween.h"

namespace tovrel {
namespace {

constexpr float DraggedAlpha = 0.75F;
constexpr float DraggedScale = 1.05F;
constexpr float ScaleSeconds = 0.12F;
/// So that the tap that ends reorder mode does not also click a button.
constexpr float ButtonRestSeconds = 0.1F;
/// Canvas units, and whole scroll ranges a second at the very edge.
constexpr float AutoScrollZone = 180;
constexpr float AutoScrollSpeed = 3.5F;

struct Slide {
    Ref<SceneObject> row;
    Vec2 from;
    Vec2 to;
};

bool IsPointerDown() {
    return !Input::Touches().empty() && !Input::Touches().front().IsOver();
}

Routine AnimateScale(Ref<SceneObject> row, float target) {
    const Vec2 from = row->box.scale;
    const auto step = [&](float t) {
        if (row) row->box.scale = Lerp(from, {target, target}, EaseInOut(t));
    };
    co_await Tween(ScaleSeconds, Clock::Real, step);
}

Routine AnimateSlides(std::vector<Slide> slides, float seconds) {
    const auto step = [&](float t) {
        for (const Slide& slide : slides) {
            if (slide.row) slide.row->box.position = Lerp(slide.from, slide.to, EaseInOut(t));
        }
    };
    co_await Tween(seconds, Clock::Real, step);
}

}  // namespace

SceneObject* RowReorder::FindDragHandle(const SceneObject& row) {
    for (const QStringView name : {u"btn-draghandle", u"drag-handle", u"dragHandle"}) {
        if (SceneObject* handle = row.FindDescendant(name, Qt::CaseInsensitive)) return handle;
    }
    return nullptr;
}

void RowReorder::SetupEditReorderDrag(SceneObject& row) {
    SceneObject* handle = FindDragHandle(row);
    const auto equip = [&](SceneObject& part) {
        auto& item = part.GetOrAdd<CustomListDragReorderItem>();
        item.Initialize(*this, holdToDragDuration, row);
        item.SetUseDragHandleInReorderMode(handle != nullptr);
    };
    equip(row);
    // The row's buttons take presses for themselves, so each needs its own.
    for (const Control* control : row.GetAllInChildren<Control>(Inactive::Include)) {
        if (&control->Object() != handle) equip(control->Object());
    }
    if (!handle) return;
    handle->GetOrAdd<CustomListDragHandle>().Initialize(*this, row);
    // A row that is set up while the mode is on must show its handle at once.
    handle->SetActive(isEditReorderModeActive_);
}

std::vector<SceneObject*> RowReorder::Rows() const {
    std::vector<SceneObject*> rows = Object().Children();
    std::erase_if(rows, [](const SceneObject* row) { return !row->IsActive(); });
    return rows;
}

QStringList RowReorder::RowIds() const {
    QStringList ids;
    for (const SceneObject* row : Rows()) ids << RowKnotId(*row);
    return ids;
}

void RowReorder::EnterEditReorderMode() {
    if (std::exchange(isEditReorderModeActive_, true)) return;
    HideHoldToDragTutorialBubble();
    SetEditDragHandlesVisible(true);
    DisableAllEditItemButtons();
}

void RowReorder::ExitEditReorderMode() {
    if (!std::exchange(isEditReorderModeActive_, false)) return;
    // Stopped here, a drag does not reach the end of Drag, so no Reordered signal follows.
    dragRoutine_.Stop();
    SetEditDragHandlesVisible(false);
    if (!IsActiveAndEnabled()) return RestoreDragItemButtonsNow();
    Restart(restoreEditItemButtonsCoroutine_, RestoreDragItemButtonsWithDelay());
}

void RowReorder::OnDisable() {
    ExitEditReorderMode();
    // The mode may have ended already with the delayed restore still pending; this call gives the
    // buttons back without it.
    RestoreDragItemButtonsNow();
    HideHoldToDragTutorialBubble();
}

void RowReorder::BeginEditItemDrag(SceneObject& row) {
    if (IsDragging() || row.Parent() != &Object()) return;
    SceneObject* dragged = prepareRows ? prepareRows(row) : &row;
    // From here on only the answer may be used, because prepareRows may have replaced the held
    // row.
    if (!dragged) return;
    EnterEditReorderMode();
    dragRoutine_ = Start(Drag(dragged));
}

Routine RowReorder::Drag(Ref<SceneObject> row) {
    // Taken after prepareRows has run, so replacing the rows does not count as a new order.
    const QStringList before = RowIds();
    const Vec2 grip = Input::PointerPosition();
    const bool emphasised = FindDragHandle(*row) == nullptr;
    const RoutineHandle wiggle = Start(Wiggle(row));
    const RoutineHandle emphasis = emphasised ? Start(AnimateScale(row, DraggedScale)) : RoutineHandle();
    // Undoes the look of the drag when the routine ends; the scale is set directly when the
    // component is no longer active to run an animation.
    const Finally putDown([&] {
        wiggle.Stop();
        emphasis.Stop();
        if (!row) return;
        row->box.rotation = 0;
        row->GetOrAdd<FadeGroup>().alpha = 1;
        if (IsActiveAndEnabled()) Start(AnimateScale(row, 1));
        if (!IsActiveAndEnabled()) row->box.scale = {1, 1};
    });
    row->GetOrAdd<FadeGroup>().alpha = DraggedAlpha;

    for (bool moved = false; row && IsPointerDown();) {
        const Vec2 pointer = Input::PointerPosition();
        // Stays true once the pointer has moved, so resting at an edge keeps scrolling, while a
        // hold that never moves neither scrolls nor reorders.
        moved = moved || pointer != grip;
        if (moved) {
            UpdateDragAutoScroll(pointer.y);
            ReorderItemWithAnimation(*row, GetEditItemTargetIndex(*row, pointer.y));
        }
        co_await NextFrame();
    }
    if (const QStringList after = RowIds(); after != before) Reordered.Emit(after);
}

Routine RowReorder::Wiggle(Ref<SceneObject> row) const {
    for (float phase = 0; row; phase += Time::RealDelta() * dragWiggleSpeed) {
        row->box.rotation = std::sin(phase) * dragWiggleAngle;
        co_await NextFrame();
    }
}

void RowReorder::UpdateDragAutoScroll(float pointerY) const {
    auto* view = Object().GetInParents<ScrollView>();
    if (!view) return;
    const Rect window = view->Viewport().ScreenRect();
    const float zone = AutoScrollZone * Canvas::ScaleOf(Object());
    // Both values run from 0 at the inner border of the zone to 1 at the window's edge. Halfway
    // into the upper zone, a frame of 0.02 seconds moves the position by 0.5 * 0.02 * 3.5 = 0.035.
    const float up = InverseLerp(window.max.y - zone, window.max.y, pointerY);
    const float down = InverseLerp(window.min.y + zone, window.min.y, pointerY);
    const float step = (up > 0 ? up : -down) * Time::RealDelta() * AutoScrollSpeed;
    view->SetVerticalPosition(Clamp01(view->VerticalPosition() + step));
}

// Looks for the first other row whose centre lies below the pointer; the dragged row belongs just
// before it, or last if there is none.
int RowReorder::GetEditItemTargetIndex(const SceneObject& row, float pointerY) const {
    const int current = row.SiblingIndex();
    for (const SceneObject* other : Rows()) {
        if (other == &row || other->ScreenRect().Center().y >= pointerY) continue;
        const int index = other->SiblingIndex();
        // Taking the row out moves the later rows up by one. Dragging index 1 to before index 3
        // gives 2, while dragging index 4 to before index 1 gives 1.
        return current < index ? index - 1 : index;
    }
    return Object().ChildCount() - 1;
}

void RowReorder::ReorderItemWithAnimation(SceneObject& row, int targetIndex) {
    // Drag calls this frame after frame; without this test each call would restart the slide.
    if (targetIndex == row.SiblingIndex()) return;
    std::vector<Slide> slides;
    for (SceneObject* other : Rows()) {
        // The current position may be in the middle of an earlier slide, so the new one carries on
        // from there without a jump.
        if (other != &row) slides.push_back({other, other->box.position, {}});
    }
    row.SetSiblingIndex(targetIndex);
    // The layout must settle now, since the next line reads the positions that it gives.
    RebuildLayout(Object());
    for (Slide& slide : slides) slide.to = slide.row->box.position;
    Restart(reorderAnimationCoroutine_, AnimateSlides(std::move(slides), reorderAnimationDuration));
}

void RowReorder::SetEditDragHandlesVisible(bool visible) const {
    for (const SceneObject* row : Rows()) SetActive(FindDragHandle(*row), visible);
}

void RowReorder::DisableAllEditItemButtons() {
    // A restore still pending from the last exit would otherwise switch the buttons on inside the
    // mode.
    restoreEditItemButtonsCoroutine_.Stop();
    for (Button* button : Object().GetAllInChildren<Button>(Inactive::Include)) {
        if (button->Object().Get<CustomListDragHandle>()) continue;
        // Keeps the first state noted: on re-entry before the delayed restore, a button is already
        // off, and its earlier entry must survive.
        draggedItemButtonStates_.emplace(button, button->interactable);
        button->interactable = false;
    }
}

void RowReorder::RestoreDragItemButtonsNow() {
    for (const auto& [button, interactable] : std::exchange(draggedItemButtonStates_, {})) {
        if (button) button->interactable = interactable;
    }
}

Routine RowReorder::RestoreDragItemButtonsWithDelay() {
    co_await RealSeconds(ButtonRestSeconds);
    RestoreDragItemButtonsNow();
}

void RowReorder::ShowHoldToDragTutorialBubbleIfNeeded(int knotCount) {
    // Also stops an earlier timer, which could otherwise close the new bubble too soon.
    HideHoldToDragTutorialBubble();
    if (knotCount < 2 || !IsActiveAndEnabled()) return;
    SetActive(holdToDragTutorialBubblePanel, true);
    if (holdToDragTutorialVisibleSeconds > 0) holdToDragTutorialCoroutine_ = Start(HideBubbleLater());
}

Routine RowReorder::HideBubbleLater() const {
    co_await RealSeconds(holdToDragTutorialVisibleSeconds);
    SetActive(holdToDragTutorialBubblePanel, false);
}

void RowReorder::HideHoldToDragTutorialBubble() {
    holdToDragTutorialCoroutine_.Stop();
    SetActive(holdToDragTutorialBubblePanel, false);
}

}  // namespace tovrel
