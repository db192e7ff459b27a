/*
 * Joins the playback controls to a playhead and a picture callback. Wire restores the settings and
 * connects the controls, Begin supplies something to play, and Advance and FollowSwipe move it
 * frame by frame. Changes to the position end in Show, which writes the playhead back to the icon,
 * slider and picture. Speed, loop and swipe sensitivity are saved when the user changes them.
 */
#include "player/viewer/playback.h"

#include "engine/io/preferences.h"
#include "engine/scene/time.h"
#include "player/gesture_sensitivity.h"
#include "player/gestures.h"

namespace tovrel {
namespace {

/// A swipe that moves further than this in one frame pauses playback.
constexpr float PausingSwipePixels = 10;

void SaveFloat(const char* key, float value) {
    Preferences::SetFloat(key, value);
    Preferences::Save();
}

}  // namespace

void Playback::Wire(const Component& owner) {
    isLooping_ = Preferences::GetInt(LoopToggleStateKey) == 1;
    swipeSensitivity_ = Preferences::GetFloat(SwipeSensitivityKey, DefaultSwipeSensitivity);

    if (Button* button = widgets_.playButton) button->onClick.Connect(owner, [this] { TogglePlay(); });
    if (Slider* slider = widgets_.animationSlider) {
        slider->onValueChanged.Connect(owner, [this](float value) { OnSliderChanged(value); });
    }
    if (Slider* slider = widgets_.speedSlider) {
        // Here and below, the saved value is put in the control before its handler is connected,
        // so restoring it does not save it again.
        RestoreSpeed();
        slider->onValueChanged.Connect(owner, [this](float value) { OnSpeedChanged(value); });
    }
    if (Toggle* toggle = widgets_.loopToggle) {
        toggle->SetOn(isLooping_);
        toggle->onValueChanged.Connect(owner, [this](bool on) { OnLoopToggleChanged(on); });
    }
    if (Slider* slider = widgets_.swipeSensitivitySlider) {
        slider->SetValue(swipeSensitivity_);
        slider->onValueChanged.Connect(owner, [this](float value) { OnSwipeSensitivityChanged(value); });
    }
}

void Playback::Begin(const Playhead& playhead, SpeedRange speeds, Picture picture) {
    playhead_ = playhead;
    picture_ = std::move(picture);
    if (Slider* slider = widgets_.speedSlider) {
        // The range is set before RestoreSpeed, which turns the saved fraction into a speed within
        // it.
        slider->minValue = speeds.min;
        slider->maxValue = speeds.max;
        RestoreSpeed();
    }
    Show();
}

void Playback::Reset() {
    // An empty playhead has no medium, which keeps Show from calling the empty callback.
    playhead_ = {};
    picture_ = {};
    EndSwipe();
    Show();
}

void Playback::TogglePlay() {
    playhead_.Toggle();
    Show();
}

void Playback::OnSliderChanged(float value) {
    // Only a slider held by the user pauses playback. The dwell is ended too, or it would pull the
    // position back to the end.
    if (widgets_.animationSlider && widgets_.animationSlider->IsPressed()) {
        playhead_.EndLoopEndDwell();
        playhead_.Pause();
    }
    playhead_.Seek(value);
    Show();
}

void Playback::OnSpeedChanged(float value) const {
    const Slider* slider = widgets_.speedSlider;
    // Saving a fraction lets one setting serve both media: 0.75 in 0.2..1.3 is saved as 0.5, which
    // gives 0.18 in 0.06..0.3. An empty range has no fraction and is not saved.
    if (slider && slider->maxValue > slider->minValue) {
        SaveFloat(SpeedSliderPercentKey, InverseLerp(slider->minValue, slider->maxValue, value));
    }
}

void Playback::OnLoopToggleChanged(bool on) {
    SetLooping(on);
    Preferences::SetInt(LoopToggleStateKey, on ? 1 : 0);
    Preferences::Save();
}

void Playback::SetLooping(bool on) {
    isLooping_ = on;
    // With the dwell ended, a playing animation soon runs out at its end again, and the loop
    // setting of that moment decides what follows.
    playhead_.EndLoopEndDwell();
}

void Playback::ResetAnimationToEnd() {
    playhead_.StopAtEnd();
    Show();
}

void Playback::Advance(bool mayLoop) {
    if (isPointerOverSpeedSlider || !playhead_.IsPlaying()) return;
    playhead_.Advance({.seconds = Time::Delta(),
                       .speed = widgets_.speedSlider ? widgets_.speedSlider->Value() : 1,
                       .loop = mayLoop && IsLoopEnabled(),
                       .loopEndDwellSeconds = widgets_.loopEndDwellSeconds});
    Show();
}

void Playback::FollowSwipe(const SceneObject* page) {
    const Touch* touch = SingleTouch();
    const Slider* slider = widgets_.animationSlider;
    if (!touch || touch->IsOver() || !slider || !IsShown(&slider->Object()) || isPointerOverSpeedSlider) {
        EndSwipe();
    } else if (touch->phase == Touch::Phase::Began) {
        EndSwipe();
        // A swipe that begins off the page leaves no start, so its later movement is ignored even
        // if it crosses the page.
        if (ReachesPage(touch->position, page)) globalSwipeStart_ = touch->position;
    } else if (globalSwipeStart_) {
        // The exchange stores the new position and returns the last one, so Scrub gets the
        // movement of one frame: from x 120 to 132 is 12 pixels, enough to pause.
        Scrub(touch->position.x - std::exchange(globalSwipeStart_, touch->position)->x);
    }
}

void Playback::RestoreSpeed() const {
    Slider& slider = *widgets_.speedSlider;
    const float fraction = Preferences::GetFloat(SpeedSliderPercentKey, DefaultSpeedSliderPercent);
    slider.SetValueWithoutNotify(Lerp(slider.minValue, slider.maxValue, fraction));
}

void Playback::OnSwipeSensitivityChanged(float value) {
    swipeSensitivity_ = value;
    SaveFloat(SwipeSensitivityKey, value);
}

void Playback::Scrub(float pixels) {
    // A resting finger changes nothing, and a loop's rest at the end is not disturbed by swiping.
    if (pixels == 0 || playhead_.IsLoopEndDwelling()) return;
    playhead_.Seek(KnotGestureSensitivity::Swipe(playhead_.Position(), pixels, swipeSensitivity_, 0, playhead_.End()));
    if (std::abs(pixels) > PausingSwipePixels) playhead_.Pause();
    Show();
}

void Playback::Show() const {
    if (Image* icon = widgets_.playButtonIcon) {
        icon->sprite = playhead_.IsPlaying() ? widgets_.pauseIcon : widgets_.playIcon;
    }
    if (Slider* slider = widgets_.animationSlider) {
        // The range comes before the value, since a new playhead may stand beyond the old maximum.
        // Setting the value without notifying keeps OnSliderChanged from being called back.
        slider->minValue = 0;
        slider->maxValue = playhead_.HasMedium() ? playhead_.End() : 1;
        slider->SetValueWithoutNotify(playhead_.Position());
    }
    if (playhead_.HasMedium()) picture_(playhead_.Shown());
}

}  // namespace tovrel
