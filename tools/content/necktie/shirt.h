#pragma once

#include "engine/render/model.h"

/// Neckties are measured in centimetres. The wearer faces +z, so +x is the wearer's left; the origin is where the
/// collar meets the chest.
namespace tovrel::content {

/// A point `height` up the collar band and `clearance` outside it, `angle` radians round from the front towards +x.
QVector3D CollarPoint(float angle, float height, float clearance);

/// A tailor's dummy in a shirt, its collar anywhere from turned up (0) to folded down (1).
std::vector<Surface> Shirt(float collarFold);

}  // namespace tovrel::content
