/*
 * Builds the matrix of a placement and the rotation that aims an object's -z along a direction.
 */
#include "engine/render/space.h"

namespace tovrel {

QMatrix4x4 Placement::Matrix() const {
    QMatrix4x4 matrix(rotation.toRotationMatrix());
    matrix.scale(scale);
    matrix.setColumn(3, QVector4D(position, 1));
    return matrix;
}

QQuaternion Facing(QVector3D direction, QVector3D up) {
    // Qt's fromDirection points +z along its argument, hence the minus sign.
    return QQuaternion::fromDirection(-direction, up);
}

}  // namespace tovrel
