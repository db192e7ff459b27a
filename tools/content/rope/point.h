#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovrel::rope {

inline constexpr double Pi = std::numbers::pi;

/// A place or direction in a diagram, in rope diameters: x to the right, y up, z towards the reader.
struct Point {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
    friend constexpr Point operator/(Point a, double divisor) { return a * (1 / divisor); }
};

inline constexpr Point Front{0, 0, 1};

constexpr double Dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr Point Cross(Point a, Point b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr Point Mix(Point from, Point to, double t) {
    return from + (to - from) * t;
}

inline double Length(Point a) {
    return std::sqrt(Dot(a, a));
}

inline double Distance(Point a, Point b) {
    return Length(a - b);
}

/// The zero vector stays as it is.
inline Point Unit(Point a) {
    return a / std::max(Length(a), 1e-12);
}

inline Point Limited(Point a, double length) {
    return Dot(a, a) > length * length ? Unit(a) * length : a;
}

/// The direction nearest to `a` that is square to the unit vector `axis`.
inline Point SquareTo(Point axis, Point a) {
    return Unit(a - axis * Dot(a, axis));
}

/// Rises from 0 to 1 as `t` does, starting and ending at rest.
constexpr double Eased(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace tovrel::rope
