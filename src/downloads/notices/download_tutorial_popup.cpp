/*
 * Shows a tutorial panel while a stored preference is 1, and closes it on a tap or when a
 * countdown runs out. OnStart either starts WaitToShow, which shows the panel once showWhen agrees
 * and then starts the countdown, or starts the countdown at once. Both the taps and the clock end
 * in CloseTutorial, which sets the preference to 0. Progress is kept in waiting_ and secondsLeft_
 * rather than in the routines, so OnEnable can take up whichever was interrupted.
 */
#include "downloads/notices/download_tutorial_popup.h"

#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "engine/scene/time.h"

namespace tovrel {
namespace {

const QString Tag = "DownloadTutorialPopup: ";

}  // namespace

void DownloadTutorialPopup::OnStart() {
    if (!tutorialPanel) Log::Warning(Tag + "tutorialPanel is not assigned.");
    if (!closeButton) Log::Warning(Tag + "closeButton is not assigned.");

    const bool show = Preferences::GetInt(PREF_KEY, 1) == 1;
    // An empty showWhen counts as no condition, and it is not asked at all when the preference
    // rules the tutorial out.
    waiting_ = show && showWhen && !showWhen();
    SetActive(tutorialPanel, show && !waiting_);
    if (waiting_) {
        Log::Info(Tag + "Waiting for what the tutorial points at.");
    } else {
        Log::Info(Tag + (show ? "Showing tutorial panel (pref = 1)." : "Not showing tutorial panel (pref = 0)."));
    }

    if (closeButton) {
        CloseWith(*closeButton, "closeButton");
    } else {
        Log::Warning(Tag + "closeButton is null; cannot add listeners.");
    }
    if (backgroundButton) CloseWith(*backgroundButton, "backgroundButton");

    if (waiting_) {
        waitCoroutine_ = Start(WaitToShow());
    } else {
        StartCountdown();
    }
}

void DownloadTutorialPopup::StartCountdown() {
    if (autoCloseSeconds <= 0) return;
    // Must be set before the routine starts, because AutoCloseCoroutine dereferences it. It also
    // outlives an interruption: stopped after 2 of 5 seconds, the restarted countdown has 3 left.
    secondsLeft_ = autoCloseSeconds;
    autoCloseCoroutine_ = Start(AutoCloseCoroutine());
    Log::Info(Tag + "Auto-close scheduled in " + QString::number(autoCloseSeconds) + " seconds.");
}

void DownloadTutorialPopup::OnEnable() {
    // Leaving the page stopped the wait or the countdown.
    if (isClosed_) return;
    // Before OnStart has run, neither this flag nor secondsLeft_ is set, so nothing is started
    // here.
    if (waiting_) {
        Restart(waitCoroutine_, WaitToShow());
    } else if (secondsLeft_) {
        Restart(autoCloseCoroutine_, AutoCloseCoroutine());
    }
}

Routine DownloadTutorialPopup::WaitToShow() {
    while (!showWhen()) co_await NextFrame();
    // From here on OnEnable has to resume the countdown, not the wait.
    waiting_ = false;
    SetActive(tutorialPanel, true);
    Log::Info(Tag + "Showing tutorial panel (pref = 1).");
    StartCountdown();
}

void DownloadTutorialPopup::CloseWith(Button& button, const QString& role) {
    const auto close = [this] { CloseTutorial(true); };
    button.onClick.Connect(*this, close);
    Log::Info(Tag + role + " click listener added.");
    AddPointerDownFallback(button.Object(), close);
}

void DownloadTutorialPopup::AddPointerDownFallback(SceneObject& target, std::function<void()> callback) {
    // An object that already has a PressTrigger is left as it is and closes by its click alone.
    if (target.Get<PressTrigger>()) return;
    target.Add<PressTrigger>().onDown.Connect(*this, std::move(callback));
    Log::Info(Tag + "Pointer-down fallback added to " + target.name + ".");
}

void DownloadTutorialPopup::CloseTutorial(bool savePref) {
    // One tap can arrive twice, as the press and then as the click. Only the first call gets past
    // this line.
    if (std::exchange(isClosed_, true)) return Log::Info(Tag + "CloseTutorial called but already closed.");
    Log::Info(Tag + "CloseTutorial called.");
    Preferences::SetInt(PREF_KEY, 0);
    Preferences::Save();
    Log::Info(Tag + (savePref ? "Manual close; saved pref 0 (never show again)."
                              : "Auto close; ensured pref 0 (never show again)."));
    SetActive(tutorialPanel, false);
    // With the flag down and the wait stopped, a close that comes before showWhen agrees cannot be
    // followed by the panel appearing after all.
    waiting_ = false;
    waitCoroutine_.Stop();
    autoCloseCoroutine_.Stop();
}

Routine DownloadTutorialPopup::AutoCloseCoroutine() {
    while (*secondsLeft_ > 0) {
        co_await NextFrame();
        *secondsLeft_ -= Time::RealDelta();
    }
    Log::Info(Tag + "Auto-close timer elapsed; set pref 0 (never show again).");
    CloseTutorial(false);
}

}  // namespace tovrel
