/*
 * Captures the screen without the pop-up, then shows the blurred copy in `artwork`, cropped to the
 * part that the pop-up covers. Show makes the pop-up transparent, suspends the controls underneath
 * and starts Capture, which waits for the frame's end before it reads the screen. OnLateUpdate
 * keeps the crop in step with the pop-up and calls Show again after a resize. OnDisable puts back
 * the remembered states.
 */
#include "settings/widgets/settings_modal_backdrop.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/scene/time.h"
#include "engine/ui/control.h"
#include "engine/ui/screen.h"
#include "settings/widgets/backdrop_picture.h"

namespace tovrel {
namespace {

constexpr double ResizeSettleSeconds = 0.2;

}  // namespace

void SettingsModalBackdrop::Show() {
    Release();
    // A repeated Show, as after a resize, finds the close control already hidden, so only the
    // first one may record its state.
    if (!closeWasActive_) closeWasActive_ = UnderlyingClose && UnderlyingClose->IsActive();
    SetActive(UnderlyingClose, false);
    if (suspendedControls_.empty()) SuspendControls();
    // Invisible yet still hit-testable, so a tap during the captured frame lands on the pop-up.
    visibility->alpha = 0;
    visibility->hitTestable = visibility->interactable = true;
    Restart(capture_, Capture());
}

void SettingsModalBackdrop::SuspendControls() {
    std::vector<Control*> controls = Object().GetInParents<Canvas>()->Object().GetAllInChildren<Control>();
    // Those to suspend are chosen first, as suspending one also stills those inside it. One that holds the pop-up
    // would take the pop-up with it.
    std::erase_if(controls, [&](const Control* control) {
        return !control->IsInteractable() || control->Object().IsWithin(Object()) ||
               Object().IsWithin(control->Object());
    });
    for (const Control* control : controls) {
        FadeGroup& group = control->Object().GetOrAdd<FadeGroup>();
        // A group that is already off is not recorded, so OnDisable will not switch it on.
        if (!group.interactable) continue;
        suspendedControls_.push_back({group, group.hitTestable, group.interactable});
        group.hitTestable = group.interactable = false;
    }
}

Routine SettingsModalBackdrop::Capture() {
    co_await EndOfFrame();
    // Set before the capture, so that even after a failed one a resize leads to another try.
    size_ = Screen::Size();
    try {
        snapshot_ = Texture::Make(BackdropPicture(Screen::Capture()));
        artwork->SetEnabled(true);
        UpdateCrop();
    } catch (const std::exception& error) {
        Log::Warning("Settings background uses dim-only fallback: " + ErrorText(error));
        Release();
    }
    visibility->alpha = 1;
}

void SettingsModalBackdrop::UpdateCrop() const {
    const Rect shown = Object().ScreenRect();
    const auto column = [&](float x) { return RoundToInt(Clamp01(x / size_.x) * snapshot_->Width()); };
    // Screen y grows upwards and picture rows downwards: on a screen 960 high, y = 960 gives row
    // 0.
    const auto row = [&](float y) { return RoundToInt(Clamp01(1 - y / size_.y) * snapshot_->Height()); };
    const QPoint topLeft(column(shown.min.x), row(shown.max.y));
    artwork->sprite = Sprite::FromTexture(snapshot_, {topLeft, QPoint(column(shown.max.x) - 1, row(shown.min.y) - 1)});
}

void SettingsModalBackdrop::OnLateUpdate() {
    if (size_.x > 0 && size_ != Screen::Size()) {
        // Every further change of size moves the deadline: changes at 1.0 s and 1.1 s lead to one
        // capture at 1.3 s.
        size_ = Screen::Size();
        Release();
        resizeCaptureAt_ = Time::Real() + ResizeSettleSeconds;
    }
    if (resizeCaptureAt_ && Time::Real() >= *resizeCaptureAt_) {
        resizeCaptureAt_.reset();
        Show();
    }
    if (snapshot_) UpdateCrop();
}

void SettingsModalBackdrop::Release() {
    snapshot_.reset();
    if (!artwork) return;
    artwork->sprite = {};
    artwork->SetEnabled(false);
}

void SettingsModalBackdrop::OnDisable() {
    capture_.Stop();
    if (visibility) visibility->alpha = 1;
    resizeCaptureAt_.reset();
    size_ = {};
    Release();
    // The exchange empties the record, so a second call restores nothing and the next Show records
    // afresh.
    if (const auto wasActive = std::exchange(closeWasActive_, {})) SetActive(UnderlyingClose, *wasActive);
    for (const Suspension& suspension : std::exchange(suspendedControls_, {})) {
        if (!suspension.group) continue;
        suspension.group->hitTestable = suspension.hitTestable;
        suspension.group->interactable = suspension.interactable;
    }
}

}  // namespace tovrel
