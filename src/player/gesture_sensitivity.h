#pragma once

#include "engine/base/geometry.h"

namespace tovrel {

/// Turns a drag into a scrub position or view angles. The player, the orbit camera and the try-it preview share these,
/// so a drag of one length feels the same in all three. Angles are (yaw, pitch) in degrees.
struct KnotGestureSensitivity {
    /// Degrees that a drag across the whole width turns the view at speed 1.
    static constexpr float DegreesPerWidth = 36;

    /// `sensitivity` is the part of the range min..max that one pixel moves.
    static constexpr float Swipe(float current, float pixels, float sensitivity, float min, float max) {
        return Limit(current + pixels * sensitivity * (max - min), min, max);
    }

    static constexpr Vec2 Rotate(Vec2 angles, Vec2 axes, float speed, float minPitch, float maxPitch) {
        return {angles.x + axes.x * speed, Limit(angles.y + axes.y * speed, minPitch, maxPitch)};
    }

    static constexpr Vec2 RotatePixels(Vec2 angles, Vec2 pixels, float speed, float width, float minPitch,
                                       float maxPitch) {
        return Rotate(angles, pixels * (DegreesPerWidth / std::max(width, 1.0F)), speed, minPitch, maxPitch);
    }

    /// A clamp that allows `min` above `max`; the minimum is tested first.
    static constexpr float Limit(float value, float min, float max) { return value < min ? min : std::min(value, max); }
};

}  // namespace tovrel
