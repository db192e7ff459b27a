/*
 * Each frame works out anew whether swipes count, brings the title and the indicators in line with
 * the panel, closes the panel where it should not stay, and then reads the touches. A press is
 * stored when it begins and judged when it ends, and the outcome goes to ShowPanel or HidePanel.
 * Two states are kept apart: panelVisible_ says which way the panel is heading, while
 * IsPanelActive says whether its object is on, which stays true until a closing slide has
 * finished.
 */
#include "frame/navigation/swipe_panel_opener.h"

#include "engine/base/log.h"
#include "engine/ui/event_router.h"
#include "engine/ui/scroll_view.h"
#include "frame/helpers/tween.h"

namespace tovrel {
namespace {

constexpr double SettleSeconds = 0.1;

}  // namespace

void SwipePanelOpener::OnEnable() {
    swipeEnabled = SwipesAllowed();
    swipe_.reset();
    HidePanel(true);
}

void SwipePanelOpener::OnUpdate() {
    swipeEnabled = SwipesAllowed();
    UpdateTitle();
    UpdateIndicators();
    AutoClose();
    WatchFavoritesPage();
    ReadSwipe();
}

SwipePanelOpener::View SwipePanelOpener::CurrentView() const {
    if (currentView) return currentView();
    // Without the callback the view is never Edit, and a missing label counts as Other, which
    // keeps ReadSwipe idle.
    const bool favorites =
        headerLabel && topHeaderLabel_favorites && headerLabel->text == topHeaderLabel_favorites->text;
    return favorites ? View::Favorites : View::Other;
}

bool SwipePanelOpener::SwipesAllowed() const {
    return enableSwipeGestures && swipeTargetPanel && swipeTargetPanel->IsActive();
}

void SwipePanelOpener::UpdateTitle() {
    const bool editing = CurrentView() == View::Edit;
    if (editing || !IsPanelActive()) {
        myListLabelCoroutine_.Stop();
        CopyTitle(editing ? topHeaderLabel_mylist : topHeaderLabel_favorites);
    } else if (!myListLabelCoroutine_.IsRunning()) {
        // Starts again once the last run has ended, so the title is copied anew about every 0.1
        // seconds while the panel stays open.
        myListLabelCoroutine_ = Start(ShowListsTitleSoon());
    }
}

void SwipePanelOpener::CopyTitle(const Label* source) const {
    if (topHeaderLabel && source) topHeaderLabel->text = source->text;
}

Routine SwipePanelOpener::ShowListsTitleSoon() {
    co_await Seconds(SettleSeconds);
    if (IsPanelActive()) CopyTitle(topHeaderLabel_mylist);
}

void SwipePanelOpener::UpdateIndicators() const {
    const View view = CurrentView();
    const auto show = [&](Image* indicator, bool lit) {
        if (!indicator) return;
        indicator->Object().SetActive(view != View::Other);
        indicator->color = lit ? activeColor : inactiveColor;
    };
    const bool lists = panelVisible_ || view == View::Edit;
    show(leftIndicator, lists);
    show(rightIndicator, !lists);
}

void SwipePanelOpener::AutoClose() {
    if (!isfrompanel || isfromseeallmylist || !IsPanelActive() || CurrentView() != View::Favorites) return;
    Trace("Hiding panel because header is Favorites");
    HidePanel(true);
    isfrompanel = false;
}

void SwipePanelOpener::WatchFavoritesPage() {
    const bool active = favoritesPage && favoritesPage->IsActive();
    // A second change within the delay restarts the wait, so CloseAfterLeaving judges the state
    // that lasted and a brief flicker of the page does not close the panel.
    if (active != std::exchange(lastFavoritesActive_, active)) Restart(swipeDelayCoroutine_, CloseAfterLeaving());
}

Routine SwipePanelOpener::CloseAfterLeaving() {
    co_await Seconds(SettleSeconds);
    swipeEnabled = lastFavoritesActive_ && SwipesAllowed();
    if (!swipeEnabled) HidePanel(true);
}

void SwipePanelOpener::ReadSwipe() {
    // Dropping the stored press here keeps a swipe that began over the favourites from being
    // completed after the view has changed.
    if (!swipeEnabled || !panelToOpen || CurrentView() != View::Favorites) return swipe_.reset();
    if (Input::Touches().size() != 1) return;

    const Touch& touch = Input::Touches().front();
    if (touch.phase == Touch::Phase::Began) {
        // A press on something that covers the page, or on a strip that scrolls sideways, belongs to that.
        const SceneObject* hit = EventRouter::HitTest(touch.position);
        const auto* view = hit ? hit->GetInParents<ScrollView>() : nullptr;
        const bool taken = hit && (!hit->IsWithin(*swipeTargetPanel) || (view && view->horizontal));
        swipe_ = taken ? std::nullopt : std::optional(Swipe{touch.position, Time::Now()});
    } else if (touch.phase == Touch::Phase::Ended && swipe_) {
        ResolveSwipe(*std::exchange(swipe_, std::nullopt), touch.position);
    }
}

void SwipePanelOpener::ResolveSwipe(const Swipe& swipe, Vec2 end) {
    const Vec2 travel = end - swipe.touchStartPos;
    // The floor of a millisecond avoids a division by zero. With the default limits, 200 pixels to
    // the left in 0.4 seconds is 500 pixels a second and opens the panel; the same travel in one
    // second is too slow.
    const double speed = std::abs(travel.x) / std::max(Time::Now() - swipe.touchStartTime, 0.001);
    if (speed <= minSwipeSpeed || std::abs(travel.y) > std::abs(travel.x)) return;

    if (panelVisible_ && travel.x > minSwipeDist) {
        Trace("Swipe close detected");
        HidePanel(false);
    } else if (!panelVisible_ && travel.x < -minSwipeDist) {
        Trace("Swipe open detected");
        ShowPanel();
    }
}

void SwipePanelOpener::OpenPanelFromButton() {
    if (panelToOpen && !panelVisible_) ShowPanel();
}

void SwipePanelOpener::ShowPanel() {
    // A panel that the user has just asked for must not close by itself.
    isfrompanel = false;
    panelVisible_ = true;
    // A panel caught while closing is still active and turns back from where it is; a hidden one
    // first goes to its closed position.
    if (!IsPanelActive()) panelToOpen->box.position.x = ClosedX();
    panelToOpen->SetActive(true);
    Restart(slide_, Slide(true));
    UpdateIndicators();
}

void SwipePanelOpener::HidePanel(bool instant) {
    panelVisible_ = false;
    // An opening slide left running would move the panel back and activate it again after an
    // instant hide.
    slide_.Stop();
    if (IsPanelActive() && !instant) {
        slide_ = Start(Slide(false));
    } else if (panelToOpen) {
        panelToOpen->box.position.x = ClosedX();
        panelToOpen->SetActive(false);
    }
    UpdateIndicators();
}

void SwipePanelOpener::SyncPanelVisibleStatus() {
    // Needed when the object has been switched from outside, since otherwise only ShowPanel and
    // HidePanel set this flag.
    panelVisible_ = IsPanelActive();
    UpdateIndicators();
}

Routine SwipePanelOpener::Slide(bool open) {
    const float from = panelToOpen->box.position.x;
    const float to = open ? 0 : ClosedX();
    const auto move = [this, from, to](float t) { panelToOpen->box.position.x = Lerp(from, to, t); };
    co_await Tween(animDuration, Clock::Scaled, move);
    // Deactivating comes after the movement, or the closing slide would not be seen.
    panelToOpen->SetActive(open);
}

float SwipePanelOpener::ClosedX() const {
    return panelToOpen->Width();
}

void SwipePanelOpener::Trace(const QString& line) const {
    if (debugLogging) Log::Info("[SwipePanelOpener] " + line);
}

}  // namespace tovrel
