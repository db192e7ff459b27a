#pragma once

#include <functional>
#include <vector>

#include "engine/ui/control.h"

namespace tovrel {

class SwipePanelOpener;

/// The history of opened panels, with the home panel at the bottom, and the answer to the back key.
class backfeature : public Component {
public:
    Ref<SceneObject> homePanel;
    /// Shown only when there is somewhere to go back to.
    Ref<SceneObject> backButton;
    /// The panel on which the side panel may be swiped open.
    Ref<SceneObject> specialPanel;
    /// Its click replaces the next back step while the override is armed.
    Ref<Button> overrideBackButton;
    Ref<SwipePanelOpener> swipePanelOpener;
    bool backOverridePending = false;
    bool backOverrideArmed = false;
    /// Runs once, in place of the next back step, while `hasSpecialBackBehavior` is set.
    std::function<void()> specialBackAction;
    bool hasSpecialBackBehavior = false;
    /// While this is active, back does nothing.
    Ref<SceneObject> blockBackPanel;

    /// Hides the panel on show, and shows and records `panel`; a panel already in the history goes back to its place.
    void OpenPanel(SceneObject* panel);
    /// One back press.
    void OnBackButton();
    /// The action may set the next one while it runs.
    void SetSpecialBackBehavior(std::function<void()> action);
    /// Forgets the one-shot action and the override.
    void ClearOverride();
    void SetNextBackButtonOverride();
    /// Leaves the home panel alone in the history.
    void ResetNavigation();

    /// The panel on show, and the one below it; null where there is none.
    SceneObject* CurrentPanel() const { return FromTop(0); }
    SceneObject* GetNextPanel() const { return FromTop(1); }

private:
    void OnStart() override;
    void OnUpdate() override;

    SceneObject* FromTop(std::size_t depth) const;
    Routine BackAfterKeyboard();
    void BackStep();
    bool CloseSidePanel() const;
    bool RunOverride();
    void PopHistory();
    void RewindHomePagers() const;
    void SyncSidePanel() const;
    void UpdateBackButton() const;

    std::vector<Ref<SceneObject>> panelHistory_;
};

/// Makes an overlay (a menu, a dialog) take the back press while it is active. The one shown last goes first.
class DismissOnBack : public Component {
public:
    /// Raised by the press. Off `hides`, closing the overlay is left to its handlers.
    Signal<> onDismiss;
    bool hides = true;

    void Dismiss() const;
    /// The overlay that the next back press goes to, or null.
    static DismissOnBack* Topmost();

private:
    void OnEnable() override;

    unsigned turn_ = 0;
};

}  // namespace tovrel
