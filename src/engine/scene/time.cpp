#include "engine/scene/time.h"

#include <algorithm>

namespace tovrel {

void Time::Advance(double realSeconds) {
    // After a stall, animations carry on from near where they were instead of jumping to their end.
    constexpr double LongestScaledStep = 1.0 / 3;
    const double scaled = std::min(realSeconds, LongestScaledStep) * scale;
    real_ += realSeconds;
    now_ += scaled;
    realDelta_ = static_cast<float>(realSeconds);
    delta_ = static_cast<float>(scaled);
    ++frame_;
}

void Time::Reset() {
    now_ = real_ = 0;
    delta_ = realDelta_ = 0;
    frame_ = 0;
    scale = 1;
}

}  // namespace tovrel
