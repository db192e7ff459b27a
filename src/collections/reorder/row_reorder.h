#pragma once

#include <functional>
#include <map>

#include "engine/ui/control.h"

namespace tovrel {

/// Lets the rows of a list be dragged into a new order. It sits on the list's content object, whose children the
/// rows are. The dragged row does not follow the finger: it jumps from slot to slot while its neighbours slide.
class RowReorder : public Component {
public:
    RowReorder() = default;
    RowReorder(const RowReorder&) = delete;

    /// Seconds of real time, and radians a second and degrees for the wiggle.
    float holdToDragDuration = 0.2F;
    float reorderAnimationDuration = 0.15F;
    float dragWiggleSpeed = 12;
    float dragWiggleAngle = 1;
    Ref<SceneObject> holdToDragTutorialBubblePanel;
    /// 0 or less keeps the bubble until something hides it.
    float holdToDragTutorialVisibleSeconds = 3;

    /// Asked before a drag begins, with the row that is held. A list whose rows are recycled replaces them with one
    /// row for each knot, and answers with the one that stands for the held row.
    std::function<SceneObject*(SceneObject& row)> prepareRows;
    /// A drag has ended with the rows in a new order; these are their knots' ids.
    Signal<const QStringList&> Reordered;

    /// Makes a row draggable, by a press anywhere on it.
    void SetupEditReorderDrag(SceneObject& row);

    /// In this mode the rows' handles show and their buttons rest. A drag enters it, and a tap leaves it.
    bool IsEditReorderModeActive() const { return isEditReorderModeActive_; }
    void EnterEditReorderMode();
    void ExitEditReorderMode();

    /// The drag follows the pointer by itself, scrolling near the view's edges, and ends when the pointer lifts.
    void BeginEditItemDrag(SceneObject& row);
    bool IsDragging() const { return dragRoutine_.IsRunning(); }

    void ShowHoldToDragTutorialBubbleIfNeeded(int knotCount);
    void HideHoldToDragTutorialBubble();

    /// The row's drag handle, or null.
    static SceneObject* FindDragHandle(const SceneObject& row);

private:
    void OnDisable() override;

    std::vector<SceneObject*> Rows() const;
    QStringList RowIds() const;
    Routine Drag(Ref<SceneObject> row);
    Routine Wiggle(Ref<SceneObject> row) const;
    void UpdateDragAutoScroll(float pointerY) const;
    int GetEditItemTargetIndex(const SceneObject& row, float pointerY) const;
    void ReorderItemWithAnimation(SceneObject& row, int targetIndex);
    void SetEditDragHandlesVisible(bool visible) const;
    void DisableAllEditItemButtons();
    void RestoreDragItemButtonsNow();
    Routine RestoreDragItemButtonsWithDelay();
    Routine HideBubbleLater() const;

    bool isEditReorderModeActive_ = false;
    std::map<Ref<Button>, bool> draggedItemButtonStates_;
    RoutineHandle dragRoutine_;
    RoutineHandle reorderAnimationCoroutine_;
    RoutineHandle restoreEditItemButtonsCoroutine_;
    RoutineHandle holdToDragTutorialCoroutine_;
};

}  // namespace tovrel
