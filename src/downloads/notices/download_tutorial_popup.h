#pragma once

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

    /// `savePref` tells a close by the user from the clock's, for the log.
    void CloseTutorial(bool savePref);

private:
    void OnEnable() override;
    void OnStart() override;

    void CloseWith(Button& button, const QString& role);
    /// A scroll view may swallow the click; it cannot swallow the press.
    void AddPointerDownFallback(SceneObject& target, std::function<void()> callback);
    Routine AutoCloseCoroutine();

    bool isClosed_ = false;
    std::optional<float> secondsLeft_;
    RoutineHandle autoCloseCoroutine_;
};

}  // namespace tovrel
