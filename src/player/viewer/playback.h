#pragma once

#include <functional>

#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "player/viewer/playhead.h"

namespace tovrel {

/// The controls that play a model or a sheet. Each is optional, and may stand on any page.
struct PlaybackWidgets {
    Ref<Button> playButton;
    Ref<Image> playButtonIcon;
    Sprite playIcon;
    Sprite pauseIcon;
    /// Clip time, or the index of the frame.
    Ref<Slider> animationSlider;
    Ref<Slider> speedSlider;
    Ref<Toggle> loopToggle;
    Ref<Slider> swipeSensitivitySlider;
    float loopEndDwellSeconds = 2;
};

/// Keeps a playhead, the controls and the picture in step, and remembers speed, loop and swipe sensitivity.
class Playback {
public:
    static constexpr const char* SpeedSliderPercentKey = "SpeedSliderPercent";
    static constexpr const char* LoopToggleStateKey = "LoopToggleState";
    static constexpr const char* SwipeSensitivityKey = "SwipeSensitivity";
    static constexpr float DefaultSpeedSliderPercent = 0.5F;
    static constexpr float DefaultSwipeSensitivity = 0.005F;

    struct SpeedRange {
        float min;
        float max;
    };
    /// Puts the picture at a position of the playhead.
    using Picture = std::function<void(float position)>;

    explicit Playback(const PlaybackWidgets& widgets) : widgets_(widgets) {}

    /// Restores the saved settings to the controls and listens to them for as long as `owner` exists.
    void Wire(const Component& owner);
    void Begin(const Playhead& playhead, SpeedRange speeds, Picture picture);
    /// Nothing is left to play.
    void Reset();

    const Playhead& Head() const { return playhead_; }
    bool IsLoopEnabled() const { return widgets_.loopToggle ? widgets_.loopToggle->IsOn() : isLooping_; }

    void TogglePlay();
    void OnSliderChanged(float value);
    void OnSpeedChanged(float value) const;
    /// `SetLooping`, and saves the choice.
    void OnLoopToggleChanged(bool on);
    void SetLooping(bool on);
    void ResetAnimationToEnd();

    /// One frame of time. Without `mayLoop` the animation stops at its end whatever the setting.
    void Advance(bool mayLoop);
    /// One frame of scrubbing by a sideways swipe anywhere on `page`.
    void FollowSwipe(const SceneObject* page);
    void EndSwipe() { globalSwipeStart_.reset(); }

    /// While set, time and swipes rest.
    bool isPointerOverSpeedSlider = false;

private:
    void RestoreSpeed() const;
    void OnSwipeSensitivityChanged(float value);
    void Scrub(float pixels);
    void Show() const;

    const PlaybackWidgets& widgets_;
    Playhead playhead_;
    Picture picture_;
    bool isLooping_ = false;
    float swipeSensitivity_ = DefaultSwipeSensitivity;
    /// Where the swiping finger was in the previous frame.
    std::optional<Vec2> globalSwipeStart_;
};

}  // namespace tovrel
