#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace tovrel {

/// How a list answers a flick. Copy it whole to give another list the same feel.
struct FlickSettings {
    /// Says that these are the usual values; nothing acts on it.
    bool forcePellowPreset = true;
    float flickMultiplier = 1.35F;
    /// The share of earlier velocity that is carried into a flick.
    float momentumCarry = 0.12F;
    float velocitySmoothing = 0.18F;
    /// Pixels a second; slower releases are left to the scroll view.
    float minFlickSpeed = 75;
    /// Canvas units a second.
    float maxVelocity = 7200;
    bool dampenFlickAtEdges = true;
    float edgeDamping = 0.65F;
    bool invert = false;
    int sampleCount = 8;
    float consecutiveFlickTimeout = 0.35F;
    float consecutiveFlickMultiplier = 2;
};

/// Tunes a vertical list's flicks: the speed comes from the last finger samples, and quick repeats gather momentum.
/// Add it after the scroll view, so that it has the last word at a release.
class scrollareafix : public Component, public DragHandler, public FlickSettings {
public:
    /// The scroll view beside it, unless set.
    Ref<ScrollView> parentScrollRect;
    /// These take over the parent's feel.
    std::vector<Ref<ScrollView>> childScrollRects;

    bool DeclinesDrag(int axis) const override { return parentScrollRect && parentScrollRect->DeclinesDrag(axis); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override { AddSample(event.position); }
    void OnEndDrag(PointerEvent& event) override;

private:
    struct Sample {
        float y;
        double time;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override { dragging_ = false; }

    void AddSample(Vec2 position);
    float FingerSpeed() const;
    float FlickVelocity(float fingerSpeed) const;
    void SetVelocity(float velocity);

    std::deque<Sample> samples_;
    float previousVelocity_ = 0;
    float lastSetVelocity_ = 0;
    float smoothedVelocity_ = 0;
    bool dragging_ = false;
    std::optional<double> lastFlickTime_;
};

/// Gives `to` the axes, ends, inertia and wheel of `from`.
void CopyScrollFeel(const ScrollView& from, ScrollView& to);

}  // namespace tovrel
