#pragma once

#include <algorithm>
#include <functional>
#include <numbers>

#include "engine/base/geometry.h"
#include "engine/render/model.h"

namespace tovrel::content {

inline constexpr float Pi = std::numbers::pi_v<float>;

/// From 0 to 1 as `x` goes from 0 to 1, with a gentle start and end.
inline float Ease(float x) {
    x = std::clamp(x, 0.F, 1.F);
    return x * x * (3 - 2 * x);
}

inline QVector3D Bezier(QVector3D from, QVector3D control, QVector3D to, float share) {
    return Lerp(Lerp(from, control, share), Lerp(control, to, share), share);
}

/// A smooth piece of cloth with `columns` by `rows` quads. `at` takes two shares of 0 to 1.
/// Its outside is the one from which the first runs to the right and the second down.
Surface SheetMesh(int columns, int rows, Material material, const std::function<Vertex(float, float)>& at);

}  // namespace tovrel::content
