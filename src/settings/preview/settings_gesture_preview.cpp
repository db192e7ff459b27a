/*
 * Lets the user try the sensitivity sliders on a small animated knot. Drags become either progress
 * through the clip or a turn of the view, depending on the mode, and go through
 * KnotGestureSensitivity with the slider's present value. While a drag lasts, the surrounding
 * scroll view is suspended and the player is told, and EndDrag() undoes both.
 */
#include "settings/preview/settings_gesture_preview.h"

#include "player/gesture_sensitivity.h"
#include "player/viewer/load_3d_knot.h"

namespace tovrel {
namespace {

// Must differ from the index of every other preview, as it decides where the model stands.
constexpr int PreviewIndex = 4;
constexpr int Resolution = 640;

}  // namespace

void SettingsGesturePreview::Initialize(std::shared_ptr<PreviewTemplate> knot, int clip,
                                        std::shared_ptr<PreviewTemplate> materialSource, TextureView& image,
                                        Slider& swipe, Slider& rotation, float minPitch, float maxPitch,
                                        load_3dKnot& player) {
    swipe_ = swipe;
    rotation_ = rotation;
    minPitch_ = minPitch;
    maxPitch_ = maxPitch;
    player_ = player;
    parentScroll_ = Object().GetInParents<ScrollView>();
    preview_ = Object().Get<FixedSheetBendPreview>();
    preview_->Initialize(std::move(knot), image, PreviewIndex, Resolution, clip, std::move(materialSource));
    image.hitTestable = true;
    // Needs preview_ and minPitch_, so it comes last.
    ResetPreview();
}

void SettingsGesturePreview::ResetPreview() {
    progress_ = 0.5F;
    preview_->Sample(progress_);
    TurnTo({0, minPitch_});
}

void SettingsGesturePreview::SetRotationMode(bool rotate) {
    rotationMode_ = rotate;
    RefreshCue();
}

void SettingsGesturePreview::RefreshCue() const {
    if (ProgressLabel && cue) ProgressLabel->text = cue(rotationMode_);
}

void SettingsGesturePreview::ApplyDrag(float pixels, Vec2 legacyAxes) {
    // Pointer drags in rotation mode do not pass here; ApplyPointerDrag() turns them itself, from
    // pixels and the image's width.
    if (rotationMode_) {
        TurnTo(KnotGestureSensitivity::Rotate(angles_, legacyAxes, rotation_->Value(), minPitch_, maxPitch_));
        return;
    }
    progress_ = KnotGestureSensitivity::Swipe(progress_, pixels, swipe_->Value(), 0, 1);
    preview_->Sample(progress_);
    RefreshCue();
}

void SettingsGesturePreview::ApplyPointerDrag(Vec2 pixels, float width) {
    if (rotationMode_) {
        TurnTo(KnotGestureSensitivity::RotatePixels(angles_, pixels, rotation_->Value(), width, minPitch_, maxPitch_));
    } else {
        ApplyDrag(pixels.x, {});
    }
}

void SettingsGesturePreview::TurnTo(Vec2 angles) {
    angles_ = angles;
    // The preview counts pitch from its starting view, which stands for minPitch_. With a minimum
    // of -30, a pitch of 10 is passed on as 40.
    preview_->RotateView({angles.x, angles.y - minPitch_});
    RefreshCue();
}

void SettingsGesturePreview::OnBeginDrag(PointerEvent& /*event*/) {
    // A second finger must not take the suspended scroll view for a disabled one.
    if (std::exchange(dragging_, true)) return;
    if (parentScroll_) {
        // Remembered so that EndDrag() does not switch on a scroll view that was off before the
        // drag.
        scrollingWasEnabled_ = parentScroll_->IsEnabled();
        parentScroll_->StopMovement();
        parentScroll_->SetEnabled(false);
    }
    player_->OnColourSliderPointerDown();
}

void SettingsGesturePreview::OnDrag(PointerEvent& event) {
    ApplyPointerDrag(event.delta, Object().ScreenRect().Width());
}

void SettingsGesturePreview::EndDrag() {
    // Without a drag under way this does nothing, so a repeated call cannot send the player a
    // second pointer-up.
    if (!std::exchange(dragging_, false)) return;
    if (parentScroll_) parentScroll_->SetEnabled(scrollingWasEnabled_);
    if (player_) player_->OnColourSliderPointerUp();
}

}  // namespace tovrel
