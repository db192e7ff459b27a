/*
 * Turns the pages of a horizontal strip by swipe and marks the current one in the indicators.
 * Swipes arrive from touches polled in OnUpdate and from drag events; both share swipe_ and pass
 * through BeginSwipe and ResolveSwipe. ResolveSwipe chooses an index, Select clamps it, sizes the
 * pages and works out the target position, and SnapToIndex slides there. Drags on the other lists
 * are counted instead, and the parent's axes, kept in savedAxes_ meanwhile, come back when the
 * count reaches zero.
 */
#include "frame/navigation/home_page_switcher.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/event_router.h"
#include "engine/ui/layout.h"
#include "frame/helpers/tween.h"

namespace tovrel {
namespace {

/// Below this share of the viewport's width not even a fast swipe turns the page.
constexpr float FlickRatio = 0.03F;

}  // namespace

void homepageswitcher::OnStart() {
    if (parentScrollRect) {
        parentScrollRect->inertia = false;
        parentScrollRect->movement = ScrollView::Movement::Clamped;
    }
    for (const ScrollView* other : otherScrollRects) {
        if (other) other->Object().GetOrAdd<ScrollDragForwarder>().owner = this;
    }
    UpdateLayout();
    SnapToIndex(currentIndex);
}

// Hiding the page stops a slide wherever it is.
void homepageswitcher::OnEnable() {
    // Puts the strip straight on its page, without a slide, once a first layout has recorded a
    // viewport width.
    if (HasPages() && cachedViewportWidth_ > 0) content->box.position.x = Select(currentIndex);
}

void homepageswitcher::OnUpdate() {
    if (ignorePointerDownFrames_ > 0) --ignorePointerDownFrames_;
    if (!Input::Touches().empty()) return Follow(Input::Touches().front());
    blockSwipeUntilPointerUp_ = false;
    // A touch on another list that vanished without an end phase would otherwise leave the
    // parent's axes switched off.
    if (otherTouchId_) DropGesture();
}

void homepageswitcher::OnLateUpdate() {
    if (!parentScrollRect || swipe_ || otherDragCount_ > 0) return;
    // Select records the new width, so a resize causes one snap rather than one a frame.
    if (std::abs(parentScrollRect->Viewport().Width() - cachedViewportWidth_) >= 0.01F) SnapToIndex(currentIndex);
}

void homepageswitcher::OnFocus(bool focused) {
    if (focused) return;
    // Losing focus abandons the gesture without turning the page, and the strip goes back to
    // currentIndex.
    DropGesture();
    if (IsActiveAndEnabled()) SnapToIndex(currentIndex);
}

void homepageswitcher::Follow(const Touch& touch) {
    if (touch.phase == Touch::Phase::Began) {
        if (!MayStartAt(touch.position)) return;
        // A touch that begins on another list is never a swipe; it holds the parent's axes until
        // it is over.
        if (!IsOverOther(touch.position)) return BeginSwipe(touch.id, touch.position);
        otherTouchId_ = touch.id;
        NotifyOtherBeginDrag();
    } else if (otherTouchId_ == touch.id && touch.IsOver()) {
        otherTouchId_.reset();
        NotifyOtherEndDrag();
    } else if (swipe_ && swipe_->touchId == touch.id) {
        if (touch.IsOver()) return ResolveSwipe(touch.position.x);
        // A finger that scrolls a page may drift sideways without meaning to turn it.
        if (IsPageScrolling()) ResolveSwipe(swipe_->dragStartPos.x);
    }
}

void homepageswitcher::OnBeginDrag(PointerEvent& event) {
    // The same finger may already be followed as a touch. Whichever path starts first keeps it.
    if (swipe_ || otherTouchId_ || !MayStartAt(event.position) || IsOverOther(event.position)) return;
    BeginSwipe(event.pointerId, event.position);
}

// If Follow has already resolved the swipe, this only snaps to the index chosen there, so one
// swipe can't turn two pages.
void homepageswitcher::OnEndDrag(PointerEvent& event) {
    // A drag that was no swipe has moved the strip all the same.
    swipe_ ? ResolveSwipe(event.position.x) : SnapToIndex(currentIndex);
}

bool homepageswitcher::MayStartAt(Vec2 point) const {
    if (ignorePointerDownFrames_ > 0 || blockSwipeUntilPointerUp_ || IsShown(disableSwipeWhenActive)) return false;
    if (!parentScrollRect || !parentScrollRect->Viewport().ContainsScreenPoint(point)) return false;
    const SceneObject* hit = EventRouter::HitTest(point);
    // Something lying over the strip from outside the scroll view blocks the swipe; hitting
    // nothing doesn't.
    return !hit || hit->IsWithin(parentScrollRect->Object());
}

bool homepageswitcher::IsOverOther(Vec2 point) const {
    return std::ranges::any_of(otherScrollRects, [&](const ScrollView* other) {
        return other && other->IsActiveAndEnabled() && other->Viewport().ContainsScreenPoint(point);
    });
}

bool homepageswitcher::IsPageScrolling() const {
    return content && std::ranges::any_of(content->GetAllInChildren<ScrollView>(), &ScrollView::IsDragging);
}

void homepageswitcher::BeginSwipe(int touchId, Vec2 point) {
    // Stops a running slide, which would otherwise pull the strip away from the finger.
    snapRoutine_.Stop();
    parentScrollRect->StopMovement();
    swipe_ = Swipe{touchId, point, Time::Real()};
}

// Needs swipe_ to be set. Passing the start position as the release gives no travel, and so a
// return to the current page.
void homepageswitcher::ResolveSwipe(float releaseX) {
    const Swipe swipe = *std::exchange(swipe_, std::nullopt);
    const float width = parentScrollRect->Viewport().ScreenRect().Width();
    const float travel = releaseX - swipe.dragStartPos.x;
    const float distance = std::abs(travel);
    const double speed = distance / std::max(Time::Real() - swipe.dragStartTime, 0.001);

    // On a width of 1000, a swipe of 50 is a share of 0.05: past FlickRatio, so it turns the page
    // if fast enough, even when short of swipeThresholdRatio.
    const bool turns =
        distance / width >= swipeThresholdRatio || (distance / width >= FlickRatio && speed >= swipeVelocityThreshold);
    // Moving left brings the next page. A step past either end is clamped in Select, and the strip
    // slides back.
    const int step = travel < 0 ? 1 : -1;
    SnapToIndex(currentIndex + (turns ? step : 0));
}

void homepageswitcher::DropGesture() {
    swipe_.reset();
    otherTouchId_.reset();
    otherDragCount_ = 0;
    RestoreParentAxes();
}

void homepageswitcher::SnapToIndex(int index) {
    if (!HasPages()) return;
    // Select comes before the start is read, because it stops the running slide and lays the pages
    // out anew.
    const float to = Select(index);
    const float from = content->box.position.x;
    // The end is assigned rather than interpolated, so no rounding is left in the resting
    // position.
    const auto slide = [this, from, to](float t) { content->box.position.x = t < 1 ? Lerp(from, to, EaseOut(t)) : to; };
    // An inactive pager jumps to the page instead of starting a routine.
    if (!Object().IsActiveInHierarchy()) return slide(1);
    snapRoutine_ = Start(Tween(snapDuration, Clock::Real, slide));
}

void homepageswitcher::ReturnToFirstPage() {
    DropGesture();
    // Keeps the finger that is still down from starting a swipe on the page just reset.
    IgnoreNextPointerDown();
    if (HasPages()) content->box.position.x = Select(0);
}

float homepageswitcher::Select(int index) {
    snapRoutine_.Stop();
    // Callers check HasPages first; without a page the upper bound would be -1, below the lower
    // one.
    currentIndex = std::clamp(index, 0, content->ChildCount() - 1);
    UpdateIndicators(currentIndex);
    if (!parentScrollRect) return content->box.position.x;

    parentScrollRect->StopMovement();
    const SceneObject& viewport = parentScrollRect->Viewport();
    cachedViewportWidth_ = viewport.Width();
    for (SceneObject* page : content->Children()) page->SetWidth(cachedViewportWidth_);
    // The new widths must be laid out before the page's centre is measured below.
    RebuildLayout(*content);

    const SceneObject& space = *content->Parent();
    const float offCentre = content->Child(currentIndex).RectIn(space).Center().x - viewport.RectIn(space).Center().x;
    // Returns the target without moving the strip. A page centred at 750 in a viewport centred at
    // 250 is 500 off, so a strip at 0 must go to -500.
    return content->box.position.x - offCentre;
}

void homepageswitcher::UpdateIndicators(int active) const {
    for (int index = 0; index < std::ssize(indicators); ++index) {
        Image* indicator = indicators[index];
        if (!indicator) continue;
        indicator->color = index == active ? activeColor : inactiveColor;
        indicator->Object().box.size = {index == active ? activeWidth : inactiveWidth, indicatorHeight};
    }
}

void homepageswitcher::IgnoreNextPointerDown() {
    ignorePointerDownFrames_ = 2;
    // Two conditions must pass: two updates, and an update that finds no touches.
    blockSwipeUntilPointerUp_ = true;
}

void homepageswitcher::IgnoreAllSwitchersUntilPointerUp() {
    for (homepageswitcher* pager : Scene::FindAll<homepageswitcher>()) pager->IgnoreNextPointerDown();
}

void homepageswitcher::NotifyOtherBeginDrag() {
    // Only a drag that finds the count at zero may save and switch off the axes; later ones just
    // add to the count.
    if (otherDragCount_++ > 0 || !SaveParentAxes()) return;
    if (disableParentHorizontalDuringOtherDrag) parentScrollRect->horizontal = false;
    if (disableParentVerticalDuringOtherDrag) parentScrollRect->vertical = false;
}

void homepageswitcher::NotifyOtherEndDrag() {
    // DropGesture may have cleared the count before this end arrives, so it is kept from going
    // below zero.
    otherDragCount_ = std::max(otherDragCount_ - 1, 0);
    if (otherDragCount_ == 0) RestoreParentAxes();
}

void homepageswitcher::DisableParentHorizontalImmediate() {
    if (!parentScrollRect) return;
    SaveParentAxes();
    parentScrollRect->StopMovement();
    parentScrollRect->horizontal = false;
}

bool homepageswitcher::SaveParentAxes() {
    // A second save would record the switched-off axes as the ones to restore.
    if (!parentScrollRect || savedAxes_) return false;
    savedAxes_ = Axes{parentScrollRect->horizontal, parentScrollRect->vertical};
    return true;
}

void homepageswitcher::RestoreParentAxes() {
    if (!parentScrollRect || !savedAxes_) return;
    parentScrollRect->horizontal = savedAxes_->horizontal;
    parentScrollRect->vertical = savedAxes_->vertical;
    savedAxes_.reset();
}

bool ScrollDragForwarder::DeclinesDrag(int axis) const {
    const auto* view = Object().Get<ScrollView>();
    // Answers as the list beside it does; without a list it declines nothing.
    return view && view->DeclinesDrag(axis);
}

void ScrollDragForwarder::Hold() const {
    if (!owner) return;
    owner->DisableParentHorizontalImmediate();
    owner->NotifyOtherBeginDrag();
}

void ScrollDragForwarder::Release() const {
    if (!owner) return;
    owner->NotifyOtherEndDrag();
    owner->RestoreParentAxes();
}

}  // namespace tovrel
