#pragma once

#include "player/sheet/animation_frame.h"
#include "player/viewer/playhead.h"

namespace tovrel {

/// The frames of one sprite sheet on a display. They leave the display, and memory, with this object.
class SpriteAnimation {
public:
    /// The knot whose sheet has so many crossings that it plays more slowly.
    static inline const QString TurksHeadWoggleSprite = QStringLiteral("0a03768a-7962-449d-8205-d8485adc3283");
    static constexpr float TurksHeadWoggleCycleSeconds = 3;
    /// The display's width, in canvas units, when zoomed; and how much one notch of the wheel changes it.
    static constexpr float MinWidth = 100;
    static constexpr float MaxWidth = 2000;
    static constexpr float WheelStep = 1.1F;
    /// The most seconds between the two taps of a double tap, which fits the sheet back into view.
    static constexpr double DoubleTapSeconds = 0.3;

    /// Without a display the frames are kept but not shown.
    SpriteAnimation(const CutSheet& sheet, Ref<AnimationFrameGeometry> display);
    ~SpriteAnimation();
    SpriteAnimation(const SpriteAnimation&) = delete;
    SpriteAnimation& operator=(const SpriteAnimation&) = delete;

    int TotalFrames() const { return static_cast<int>(animationFrames_.size()); }
    /// One pass takes a second at speed 1.
    Playhead MakePlayhead() const;
    void ShowFrame(int index) const;
    /// Fits the display into its parent whenever that has changed size, and follows pinch, wheel and double tap on
    /// `page`. Zoom keeps the point under the pointer or fingers in place, and the sheet in view.
    void Update(const SceneObject* page);
    void ResetZoom();

private:
    void AdjustSpriteDisplaySize();

    Ref<AnimationFrameGeometry> display_;
    std::vector<AnimationFrame> animationFrames_;
    float cycleSeconds_;
    Vec2 fittedRoom_;
    std::optional<double> lastTapTime_;
};

}  // namespace tovrel
