#pragma once

#include "engine/render/space.h"
#include "engine/scene/scene_object.h"

namespace tovrel {

/// Places an object, and all below it, in 3D. An object without one stands where its parent does.
class Spatial : public Component {
public:
    /// The object's own, added if it has none.
    static Spatial& Of(SceneObject& object) { return object.GetOrAdd<Spatial>(); }

    /// In the parent's space. A negative scale mirrors.
    Placement local;

    QVector3D WorldPosition() const;
    void SetWorldPosition(QVector3D position);
    /// Leaves mirroring out of account.
    QQuaternion WorldRotation() const;
    void SetWorldRotation(const QQuaternion& rotation);

    QVector3D Right() const { return WorldRotation() * QVector3D(1, 0, 0); }
    QVector3D Up() const { return WorldRotation() * QVector3D(0, 1, 0); }
    QVector3D Forward() const { return WorldRotation() * QVector3D(0, 0, -1); }

    void LookAt(QVector3D target, QVector3D up = {0, 1, 0});
    void TurnAboutOwnAxis(QVector3D axis, float degrees);
    void TurnAboutWorldAxis(QVector3D axis, float degrees);
};

/// From an object's own space to the world's. Null stands for the world itself.
QMatrix4x4 WorldMatrixOf(const SceneObject* object);
QQuaternion WorldRotationOf(const SceneObject* object);

/// A set of the objects' render layers, one bit for each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask OnlyLayer(int layer) {
    return LayerMask{1} << layer;
}

/// Puts an object and all below it on a layer.
void MoveToLayer(SceneObject& object, int layer);

}  // namespace tovrel
