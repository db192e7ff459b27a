#pragma once

#include <algorithm>
#include <cmath>

namespace tovrel {

/// A point or size in the plane. On the canvas and on the screen x runs right and y runs up.
struct Vec2 {
    float x = 0;
    float y = 0;

    /// Axis 0 is x, axis 1 is y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
    float Length() const { return std::hypot(x, y); }

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
};

/// An upright rectangle from its lower left corner `min` to its upper right corner `max`.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect At(Vec2 min, Vec2 size) { return {min, min + size}; }

    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    constexpr bool Overlaps(const Rect& other) const { return !Intersected(other).IsEmpty(); }
    constexpr Rect Intersected(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float all) { return {all, all, all, all}; }
    static constexpr Insets Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }

    /// Both insets along an axis, added up.
    constexpr float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
    constexpr Rect Shrink(const Rect& rect) const {
        return {rect.min + Vec2{left, bottom}, rect.max - Vec2{right, top}};
    }

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

/// Blends from `from` to `to`; `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, clamped to 0..1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Equal but for the rounding errors of float arithmetic.
inline bool NearlyEqual(float a, float b) {
    return std::abs(a - b) <= std::max(1e-6F * std::max(std::abs(a), std::abs(b)), 1e-30F);
}

/// Rounds halves to the even neighbour.
inline int RoundToInt(double value) {
    return static_cast<int>(std::lrint(value));
}

}  // namespace tovrel
