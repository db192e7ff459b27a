/*
 * Applies the saved fullscreen choice to the system bars and keeps the toggle in step with it.
 * Each trigger, whether start-up, the toggle, regained focus or resume, goes through
 * ApplySavedSetting, which starts a routine that tries until the bars are available.
 */
#include "frame/display/fullscreen.h"

#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/startup.h"
#include "frame/display/ios_input_field_fix.h"

namespace tovrel {
namespace {

constexpr int MostTries = 10;

// The static reference is cleared in the registration phase, ahead of the hook that creates the
// controller after the scene.
const StartupHook resetHook(StartupPhase::Registration, &FullscreenRuntimeController::ResetState);
const StartupHook startHook(StartupPhase::AfterScene, &FullscreenRuntimeController::Initialize);
// Here, because the linker would drop the hook with its own file, which nothing else names.
const StartupHook inputFixHook(StartupPhase::AfterScene, &iOSInputFieldFix::Bootstrap);

bool SavedFullscreen() {
    return Preferences::GetInt(setfullscreen::FullscreenPrefKey, 1) == 1;
}

Routine ApplyWhenReady() {
    co_await NextFrame();
    // Ten tries, one frame apart. The preference is read anew for each, so a change made meanwhile
    // is the one applied.
    for (int tries = 0; tries < MostTries; ++tries) {
        if (FullscreenRuntimeController::Apply(SavedFullscreen())) co_return;
        co_await NextFrame();
    }
    Log::Warning("Fullscreen: Android window insets are not ready. The saved setting will be retried on focus/resume.");
}

}  // namespace

void setfullscreen::OnEnable() {
    // The connected toggle is remembered separately, because the public field may be changed
    // before OnDisable has to disconnect it.
    boundToggle_ = fullscreenToggle;
    if (boundToggle_) {
        boundToggle_->SetOnWithoutNotify(SavedFullscreen());
        boundToggle_->onValueChanged.Connect(*this, [this](bool on) { OnFullscreenToggleChanged(on); });
    }
    FullscreenRuntimeController::ApplySavedSetting();
}

void setfullscreen::OnDisable() {
    if (boundToggle_) boundToggle_->onValueChanged.Disconnect(*this);
    boundToggle_ = nullptr;
}

void setfullscreen::OnFullscreenToggleChanged(bool fullscreen) const {
    Preferences::SetInt(FullscreenPrefKey, fullscreen ? 1 : 0);
    Preferences::Save();
    // Keeps the toggle right when other code calls this. Notifying here would call the handler
    // again.
    if (fullscreenToggle) fullscreenToggle->SetOnWithoutNotify(fullscreen);
    FullscreenRuntimeController::ApplySavedSetting();
}

void FullscreenRuntimeController::ResetState() {
    instance_ = nullptr;
}

void FullscreenRuntimeController::ApplySavedSetting() {
    if (!instance_) instance_ = Scene::Root().AddChild("Fullscreen Runtime").Add<FullscreenRuntimeController>();
    // Restarting replaces a pending attempt, so focus and resume arriving together leave one
    // routine running, not two.
    instance_->Restart(instance_->pendingApply_, ApplyWhenReady());
}

bool FullscreenRuntimeController::Apply(bool fullscreen) {
    SystemBars* bars = Device::Current().Bars();
    // No bars yet: false makes the routine wait a frame and try again.
    if (!bars) return false;
    bars->behaviour = fullscreen ? SystemBars::Behaviour::TransientBySwipe : SystemBars::Behaviour::Default;
    fullscreen ? bars->Hide(SystemBars::All) : bars->Show(SystemBars::All);
    return true;
}

void FullscreenRuntimeController::OnFocus(bool focused) {
    if (focused) ApplySavedSetting();
}

void FullscreenRuntimeController::OnPause(bool paused) {
    if (!paused) ApplySavedSetting();
}

}  // namespace tovrel
