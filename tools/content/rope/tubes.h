#pragma once

#include <QQuaternion>

#include "content/rope/diagram.h"
#include "engine/render/mesh.h"

namespace tovrel::rope {

QVector3D ToVector(Point point);

/// The rotation that takes the x axis to `tangent` and the y axis to `normal`.
QQuaternion Orientation(Point tangent, Point normal);

/// A rope at rest: straight along x from the origin, with a joint at every `radius`.
struct RestingRope {
    double radius;
    int firstJoint;
    int jointCount;
};

/// Adds three strands, laid right-handed and rounded off at both ends.
void AddLaidRope(MeshPart& part, const RestingRope& rope);

/// Adds a sleeve of twine between two places on the rope, counted in joints.
void AddWhipping(MeshPart& part, const RestingRope& rope, int from, int to);

void AddProp(MeshPart& part, const Prop& prop);

}  // namespace tovrel::rope
