/*
 * Converts between local placements and the world by walking up the parents and combining every
 * Spatial on the way. Setters undo the parent's part and store the rest in `local`. Nothing is
 * cached, so a moved parent shows in the next call.
 */
#include "engine/render/spatial.h"

namespace tovrel {

QVector3D Spatial::WorldPosition() const {
    return WorldMatrixOf(Object().Parent()).map(local.position);
}

void Spatial::SetWorldPosition(QVector3D position) {
    // Under a parent at x = 1 with scale 2, world x = 5 is stored as 2.
    local.position = WorldMatrixOf(Object().Parent()).inverted().map(position);
}

QQuaternion Spatial::WorldRotation() const {
    return WorldRotationOf(&Object());
}

void Spatial::SetWorldRotation(const QQuaternion& rotation) {
    // The conjugate is the inverse only for unit quaternions; normalising keeps that true through
    // repeated turns.
    local.rotation = (WorldRotationOf(Object().Parent()).conjugated() * rotation).normalized();
}

void Spatial::LookAt(QVector3D target, QVector3D up) {
    SetWorldRotation(Facing(target - WorldPosition(), up));
}

void Spatial::TurnAboutOwnAxis(QVector3D axis, float degrees) {
    // The new turn is on the right, so it applies first, in the object's own axes.
    // TurnAboutWorldAxis puts it on the left.
    local.rotation = (local.rotation * QQuaternion::fromAxisAndAngle(axis, degrees)).normalized();
}

void Spatial::TurnAboutWorldAxis(QVector3D axis, float degrees) {
    SetWorldRotation(QQuaternion::fromAxisAndAngle(axis, degrees) * WorldRotation());
}

QMatrix4x4 WorldMatrixOf(const SceneObject* object) {
    QMatrix4x4 matrix;
    for (; object; object = object->Parent()) {
        // Each parent goes on the left, so a point passes through the innermost placement first.
        if (const auto* spatial = object->Get<Spatial>()) matrix = spatial->local.Matrix() * matrix;
    }
    return matrix;
}

QQuaternion WorldRotationOf(const SceneObject* object) {
    QQuaternion rotation;
    for (; object; object = object->Parent()) {
        if (const auto* spatial = object->Get<Spatial>()) rotation = spatial->local.rotation * rotation;
    }
    return rotation;
}

void MoveToLayer(SceneObject& object, int layer) {
    object.layer = layer;
    for (SceneObject* child : object.Children()) MoveToLayer(*child, layer);
}

}  // namespace tovrel
