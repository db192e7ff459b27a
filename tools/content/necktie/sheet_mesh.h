#pragma once

#include <algorithm>
#include <functional>
#include <numbers>

#include "engine/render/model.h"

namespace tovrel::content {

inline constexpr float Pi = std::numbers::pi_v<float>;

template <class T>
T Mix(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}

/// From 0 to 1 as `x` goes from 0 to 1, with a gentle start and end.
inline float Ease(float x) {
    x = std::clamp(x, 0.F, 1.F);
    return x * x * (3 - 2 * x);
}

inline QVector3D Bezier(QVector3D from, QVector3D control, QVector3D to, float share) {
    return Mix(Mix(from, control, share), Mix(control, to, share), share);
}

/// A smooth piece of cloth with `columns` by `rows` quads, seen from both sides. `at` takes two shares of 0 to 1.
Surface SheetMesh(int columns, int rows, Material material, const std::function<Vertex(float, float)>& at);

}  // namespace tovrel::content
