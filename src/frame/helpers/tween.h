#pragma once

#include <algorithm>

#include "engine/scene/routine.h"
#include "engine/scene/time.h"

namespace tovrel {

enum class Clock { Scaled, Real };

/// Calls `step` once a frame, starting now, with the share of `seconds` that has passed; the last call gets exactly 1.
template <class Step>
Routine Tween(float seconds, Clock clock, Step step) {
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += clock == Clock::Real ? Time::RealDelta() : Time::Delta();
        step(std::min(elapsed / seconds, 1.0F));
        co_await NextFrame();
    }
    step(1.0F);
}

constexpr float EaseOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

constexpr float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace tovrel
