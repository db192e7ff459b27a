#pragma once

#include "collections/reorder/row_reorder.h"

namespace tovrel {

/// Works out what a press on a row means: a hold drags the row, a vertical swipe scrolls the list, a sideways swipe
/// does neither, and a tap clicks or, in reorder mode, leaves that mode.
class CustomListDragReorderItem : public Component, public PressHandler, public DragHandler {
public:
    void Initialize(RowReorder& manager, float holdTime, SceneObject& target);
    void SetUseDragHandleInReorderMode(bool useHandle) { useDragHandleInReorderMode_ = useHandle; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    enum class Press {
        /// Still a tap, or a hold that is not yet long enough.
        Undecided,
        /// Held long enough in reorder mode: the next movement drags the row.
        Armed,
        Dragging,
        Scrolling,
        Cancelled,
    };

    Routine Hold();
    Routine HoldInReorderMode();
    void Decide(Press press);
    void ForwardToList(void (DragHandler::*handler)(PointerEvent&), PointerEvent& event) const;

    Ref<RowReorder> manager_;
    Ref<SceneObject> reorderTarget_;
    float holdDuration_ = 0.25F;
    bool useDragHandleInReorderMode_ = false;
    Press press_ = Press::Undecided;
    RoutineHandle holdCoroutine_;
};

/// A row's drag handle: after a short hold, any movement drags the row.
class CustomListDragHandle : public Component, public PressHandler, public DragHandler {
public:
    void Initialize(RowReorder& manager, SceneObject& item);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    Routine Hold();

    Ref<RowReorder> manager_;
    Ref<SceneObject> item_;
    bool holdComplete_ = false;
    RoutineHandle holdCoroutine_;
};

}  // namespace tovrel
