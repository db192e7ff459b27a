#pragma once

#include "engine/render/model.h"

namespace tovrel::content {

/// A finished knot without its long tails and standing parts, in the model's space.
struct KnotBody {
    explicit KnotBody(const Model& model);

    float ropeDiameter = 0;
    /// Along each rope, from a little before its first crossing to a little after its last, so loops are kept.
    std::vector<QVector3D> points;
};

}  // namespace tovrel::content
