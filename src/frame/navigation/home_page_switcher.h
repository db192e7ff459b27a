#pragma once

#include <optional>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_view.h"

namespace tovrel {

/// Turns a scroll view into a pager: the view follows the finger, and the release decides which page to slide to.
class homepageswitcher : public Component, public DragHandler {
public:
    Ref<ScrollView> parentScrollRect;
    /// The strip, whose children are the pages.
    Ref<SceneObject> content;
    float snapDuration = 0.25F;
    /// The share of the viewport's width that always turns the page.
    float swipeThresholdRatio = 0.18F;
    /// Pixels a second at which a short swipe turns it.
    float swipeVelocityThreshold = 900;

    std::vector<Ref<Image>> indicators;
    Color activeColor{0.7F, 0.7F, 0.4F};
    Color inactiveColor{0.1F, 0.1F, 0.1F};
    float activeWidth = 40;
    float inactiveWidth = 16;
    float indicatorHeight = 12;

    /// Scroll views inside the pages in which a touch never turns the page.
    std::vector<Ref<ScrollView>> otherScrollRects;
    bool disableParentHorizontalDuringOtherDrag = true;
    bool disableParentVerticalDuringOtherDrag = false;
    Ref<SceneObject> disableSwipeWhenActive;
    int currentIndex = 0;

    void SnapToIndex(int index);
    /// Without a slide, and deaf to the finger that is down.
    void ReturnToFirstPage();
    /// No swipe starts until every finger has been lifted.
    void IgnoreNextPointerDown();
    static void IgnoreAllSwitchersUntilPointerUp();

    // A nested view holds the host still while it is dragged.
    void NotifyOtherBeginDrag();
    void NotifyOtherEndDrag();
    void DisableParentHorizontalImmediate();
    void RestoreParentAxes();

    bool DeclinesDrag(int axis) const override { return axis == 1; }
    void OnBeginDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    struct Swipe {
        int touchId;
        Vec2 dragStartPos;
        double dragStartTime;
    };

    struct Axes {
        bool horizontal;
        bool vertical;
    };

    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFocus(bool focused) override;
    void OnDisable() override { DropGesture(); }

    void Follow(const Touch& touch);
    bool MayStartAt(Vec2 point) const;
    bool IsOverOther(Vec2 point) const;
    bool IsPageScrolling() const;
    void BeginSwipe(int touchId, Vec2 point);
    void ResolveSwipe(float releaseX);
    void DropGesture();
    bool SaveParentAxes();

    bool HasPages() const { return content && content->ChildCount() > 0; }
    /// Makes `index` the current page and returns the strip's x that centres it.
    float Select(int index);
    void UpdateIndicators(int active) const;

    std::optional<Swipe> swipe_;
    /// The touch that began over a nested view.
    std::optional<int> otherTouchId_;
    std::optional<Axes> savedAxes_;
    RoutineHandle snapRoutine_;
    float cachedViewportWidth_ = 0;
    int otherDragCount_ = 0;
    int ignorePointerDownFrames_ = 0;
    bool blockSwipeUntilPointerUp_ = false;
};

/// Sits on a scroll view nested in a pager, and tells the pager while that view is being handled.
class ScrollDragForwarder : public Component, public PressHandler, public DragHandler {
public:
    Ref<homepageswitcher> owner;

    void OnPointerDown(PointerEvent& /*event*/) override { Hold(); }
    void OnPointerUp(PointerEvent& /*event*/) override { Release(); }
    bool DeclinesDrag(int axis) const override;
    void OnBeginDrag(PointerEvent& /*event*/) override { Hold(); }
    void OnEndDrag(PointerEvent& /*event*/) override { Release(); }

private:
    void OnDisable() override { Release(); }
    void Hold() const;
    void Release() const;
};

}  // namespace tovrel
