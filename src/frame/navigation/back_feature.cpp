/*
 * Keeps the opened panels in panelHistory_, the shown one last, and decides what a back press
 * does. OpenPanel adds to or cuts the history; OnBackButton closes a visible keyboard first and
 * then takes one BackStep. That step tries the blocking panel, the topmost overlay, the side panel
 * and the overrides in turn, and only then pops the history. DismissOnBack ranks the overlays by
 * when they were enabled.
 */
#include "frame/navigation/back_feature.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/io/text.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_router.h"
#include "frame/navigation/home_page_switcher.h"
#include "frame/navigation/swipe_panel_opener.h"

namespace tovrel {
namespace {

// Limits the wait, so that the back step still comes if the keyboard goes on being reported as
// visible.
constexpr int MostKeyboardFrames = 20;
constexpr double AfterKeyboardSeconds = 0.05;

void Trace(const QString& line) {
    Log::Info("[BackFeature] " + line);
}

}  // namespace

void backfeature::OnStart() {
    if (homePanel) ResetNavigation();
}

void backfeature::OnUpdate() {
    if (Input::WasPressed(Qt::Key_Escape)) OnBackButton();
}

void backfeature::OpenPanel(SceneObject* panel) {
    if (!panel) return Log::Error("[BackFeature] OpenPanel was given no panel.");
    // Opening the panel already on show leaves the history, the override and the side panel alone.
    const bool reopened = CurrentPanel() == panel;
    SetActive(CurrentPanel(), false);
    panel->SetActive(true);
    if (panel == homePanel) RewindHomePagers();
    if (reopened) return UpdateBackButton();

    // A page that is opened again takes up its earlier place, so the history never holds a page twice and back
    // from the home page has nowhere to go.
    const auto earlier = std::ranges::find(panelHistory_, panel, &Ref<SceneObject>::Get);
    if (earlier == panelHistory_.end()) {
        panelHistory_.emplace_back(panel);
    } else {
        // With home, A and B in the history, opening A leaves home and A.
        panelHistory_.erase(earlier + 1, panelHistory_.end());
    }
    UpdateBackButton();
    // Moving to another panel disarms the override but leaves it pending. RunOverride wants both
    // flags, so the click waits until it is armed again.
    if (backOverridePending) backOverrideArmed = false;
    SyncSidePanel();
}

void backfeature::OnBackButton() {
    if (!Device::Current().IsKeyboardVisible()) return BackStep();
    EventRouter::Select(nullptr);
    Device::Current().hideKeyboardInput = true;
    Trace("Closed keyboard. Delaying back navigation.");
    Start(BackAfterKeyboard());
}

Routine backfeature::BackAfterKeyboard() {
    for (int frame = 0; frame < MostKeyboardFrames && Device::Current().IsKeyboardVisible(); ++frame) {
        co_await NextFrame();
    }
    co_await Seconds(AfterKeyboardSeconds);
    BackStep();
}

void backfeature::BackStep() {
    if (blockBackPanel && blockBackPanel->IsActive()) return Trace("Back blocked because blockBackPanel is active.");
    Trace("OnBackButton called. specialPanel.activeSelf=" + (specialPanel ? BoolText(specialPanel->IsActive()) : ""));

    // An overlay takes the whole press: the panels beneath it and their history stay as they are.
    if (const DismissOnBack* overlay = DismissOnBack::Topmost()) return overlay->Dismiss();
    if (CloseSidePanel() || RunOverride()) return;
    PopHistory();
    SyncSidePanel();
    UpdateBackButton();
}

bool backfeature::CloseSidePanel() const {
    if (!swipePanelOpener || !swipePanelOpener->IsPanelActive()) return false;
    Trace("Hiding panel via SwipePanelOpener.");
    swipePanelOpener->HidePanel(true);
    return true;
}

bool backfeature::RunOverride() {
    if (hasSpecialBackBehavior && specialBackAction) {
        const auto action = specialBackAction;
        // Cleared before the action runs, on a copy, so that an action set from inside it survives
        // for the next press.
        ClearOverride();
        action();
        return true;
    }
    if (!backOverridePending || !backOverrideArmed || !overrideBackButton) return false;
    overrideBackButton->onClick.Emit();
    backOverridePending = backOverrideArmed = false;
    return true;
}

// The history is cut to the panel that is shown, above home, so a second press always leads home and home opened
// again finds its place at the bottom.
void backfeature::PopHistory() {
    // From home, A, B and C, one press shows B and leaves home and B; the next shows home. A
    // single panel other than home also leads home.
    const bool hasPrevious = panelHistory_.size() > 1;
    SceneObject* previous = hasPrevious ? GetNextPanel() : homePanel.Get();
    // On home alone, or with an empty history, the press changes nothing.
    if (panelHistory_.empty() || !previous || previous == CurrentPanel()) return;

    SetActive(CurrentPanel(), false);
    panelHistory_ = {previous};
    if (homePanel && previous != homePanel.Get()) panelHistory_.insert(panelHistory_.begin(), homePanel);
    previous->SetActive(true);
    Trace(hasPrevious ? "Showing previous panel: " + previous->name : "Going home.");
}

void backfeature::SetSpecialBackBehavior(std::function<void()> action) {
    specialBackAction = std::move(action);
    hasSpecialBackBehavior = true;
}

void backfeature::ClearOverride() {
    specialBackAction = nullptr;
    hasSpecialBackBehavior = backOverridePending = backOverrideArmed = false;
}

void backfeature::SetNextBackButtonOverride() {
    backOverridePending = backOverrideArmed = true;
}

void backfeature::ResetNavigation() {
    ClearOverride();
    // The history is emptied before the panels are hidden, so CurrentPanel gives null while they
    // go.
    for (SceneObject* panel : std::exchange(panelHistory_, {})) SetActive(panel, false);
    if (homePanel) {
        homePanel->SetActive(true);
        panelHistory_.push_back(homePanel);
    }
    UpdateBackButton();
}

SceneObject* backfeature::FromTop(std::size_t depth) const {
    // Depth 0 is the last entry; in a history of three, depth 1 is index 1.
    return depth < panelHistory_.size() ? panelHistory_[panelHistory_.size() - 1 - depth].Get() : nullptr;
}

void backfeature::RewindHomePagers() const {
    for (homepageswitcher* pager : Scene::FindAll<homepageswitcher>()) {
        // Dereferencing homePanel relies on the caller, OpenPanel, having just matched it with a
        // panel that isn't null.
        if (pager->content && pager->content->IsWithin(*homePanel)) pager->ReturnToFirstPage();
    }
}

void backfeature::SyncSidePanel() const {
    if (!swipePanelOpener) return;
    swipePanelOpener->swipeEnabled = specialPanel && CurrentPanel() == specialPanel;
    // On the special panel the side panel is left as it is; on the others it is hidden and its
    // status brought up to date.
    if (swipePanelOpener->swipeEnabled) return;
    swipePanelOpener->HidePanel(true);
    swipePanelOpener->SyncPanelVisibleStatus();
}

void backfeature::UpdateBackButton() const {
    // A special action shows the button even on the home panel, since a press then has something
    // to do.
    SetActive(backButton, hasSpecialBackBehavior || (!panelHistory_.empty() && CurrentPanel() != homePanel));
}

void DismissOnBack::OnEnable() {
    // One counter serves all overlays, so a higher turn means enabled later, and showing an
    // overlay again moves it to the front.
    static unsigned turns = 0;
    turn_ = ++turns;
}

void DismissOnBack::Dismiss() const {
    // Hidden before the signal, so the handlers find the overlay already closed.
    if (hides) Object().SetActive(false);
    onDismiss.Emit();
}

DismissOnBack* DismissOnBack::Topmost() {
    std::vector<DismissOnBack*> shown = Scene::FindAll<DismissOnBack>(Inactive::Skip);
    std::erase_if(shown, [](const DismissOnBack* overlay) { return !overlay->IsActiveAndEnabled(); });
    // The empty case must be caught first, because std::ranges::max needs at least one element.
    return shown.empty() ? nullptr : std::ranges::max(shown, {}, &DismissOnBack::turn_);
}

}  // namespace tovrel
