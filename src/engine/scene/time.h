#pragma once

#include <cstdint>

namespace tovrel {

/// The engine's clock, in seconds since start-up. It moves only between frames, so tests can drive it by hand.
class Time {
public:
    /// Scaled time: real time multiplied by `scale`, with long hitches cut short.
    static double Now() { return now_; }
    static float Delta() { return delta_; }
    static double Real() { return real_; }
    static float RealDelta() { return realDelta_; }
    static std::int64_t Frame() { return frame_; }

    static void Advance(double realSeconds);
    static void Reset();

    static inline float scale = 1;

private:
    static inline double now_ = 0;
    static inline double real_ = 0;
    static inline float delta_ = 0;
    static inline float realDelta_ = 0;
    static inline std::int64_t frame_ = 0;
};

}  // namespace tovrel
