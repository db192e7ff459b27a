#pragma once

#include <functional>

#include "engine/ui/control.h"

namespace tovrel {

/// Explains the download button once. Any close, by the user or by the clock, is for good.
class DownloadTutorialPopup : public Component {
public:
    static inline const QString PREF_KEY = QStringLiteral("ShowDownloadTutorial");

    Ref<SceneObject> tutorialPanel;
    Ref<Button> closeButton;
    Ref<Button> backgroundButton;
    /// Real time; 0 or less leaves it until it is tapped.
    float autoCloseSeconds = 5;
    /// When set, a tutorial still to be shown waits, and its countdown with it, until this is true: the tip points
    /// at an arrow that must be on the screen.
    std::function<bool()> showWhen;

    /// `savePref` tells a close by the user from the clock's, for the log.
    void CloseTutorial(bool savePref);

private:
    void OnEnable() override;
    void OnStart() override;

    void CloseWith(Button& button, const QString& role);
    /// A scroll view may swallow the click; it cannot swallow the press.
    void AddPointerDownFallback(SceneObject& target, std::function<void()> callback);
    Routine AutoCloseCoroutine();
    Routine WaitToShow();
    void StartCountdown();

    bool isClosed_ = false;
    bool waiting_ = false;
    RoutineHandle waitCoroutine_;
    std::optional<float> secondsLeft_;
    RoutineHandle autoCloseCoroutine_;
};

}  // namespace tovrel
