#pragma once

#include <limits>

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>

// Space is right-handed with y up, as in glTF. Whatever looks or shines does so along its own -z, with its +x to the
// right. Angles are in degrees, anticlockwise when the axis points at the viewer.

namespace tovrel {

/// Where something stands in its parent's space: scaled, then turned, then moved.
struct Placement {
    QVector3D position;
    QQuaternion rotation;
    QVector3D scale{1, 1, 1};

    QMatrix4x4 Matrix() const;
    friend bool operator==(const Placement&, const Placement&) = default;
};

/// A box along the axes, empty until it includes a point.
struct Bounds {
    static constexpr float Far = std::numeric_limits<float>::max();

    QVector3D min{Far, Far, Far};
    QVector3D max{-Far, -Far, -Far};

    bool IsEmpty() const { return min.x() > max.x(); }
    QVector3D Center() const { return IsEmpty() ? QVector3D() : (min + max) / 2; }
    QVector3D Size() const { return IsEmpty() ? QVector3D() : max - min; }
    void Include(QVector3D point) {
        for (int axis = 0; axis < 3; ++axis) {
            min[axis] = std::min(min[axis], point[axis]);
            max[axis] = std::max(max[axis], point[axis]);
        }
    }
};

/// The rotation of something that looks along `direction` with `up` overhead.
QQuaternion Facing(QVector3D direction, QVector3D up = {0, 1, 0});

}  // namespace tovrel
