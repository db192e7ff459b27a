#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QVector4D>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/space.h"

namespace tovrel {

/// The nodes that bend a mesh.
struct Skin {
    /// Indexes of nodes.
    std::vector<int> joints;
    /// For each joint, from the mesh's space to the joint's own.
    std::vector<QMatrix4x4> inverseBindMatrices;
};

struct ModelNode {
    QString name;
    /// The index of an earlier node, or -1 for a root.
    int parent = -1;
    Placement placement;
    std::shared_ptr<const Mesh> mesh;
    /// One for each part of the mesh.
    MaterialList materials;
    /// With a skin the joints alone place the mesh, and the node's own placement does not.
    std::optional<Skin> skin;
};

/// One property of one node over time. It holds its first value before its first key and its last one after its last.
struct AnimationChannel {
    enum class Property { Position, Rotation, Scale };

    int node = 0;
    Property property = Property::Position;
    /// Seconds, rising; never empty.
    std::vector<float> times;
    /// One for each time: x, y, z, and for a rotation the quaternion's scalar in w.
    std::vector<QVector4D> values;
    /// Jumps from key to key in place of blending.
    bool stepped = false;
};

struct ModelClip {
    QString name;
    std::vector<AnimationChannel> channels;

    /// The time of the last key, in seconds.
    float Length() const;
};

/// A tree of nodes with its meshes and clips. Once built it is only read, from any number of threads.
struct Model {
    std::vector<ModelNode> nodes;
    std::vector<ModelClip> clips;
};

/// For each node of a model, the matrix from the node's space to the model's.
using Pose = std::vector<QMatrix4x4>;

Pose RestPose(const Model& model);
/// The model `seconds` into one of its clips.
Pose PoseAt(const Model& model, const ModelClip& clip, float seconds);

/// One part of a mesh, ready to draw.
struct Surface {
    /// In world space.
    std::vector<Vertex> vertices;
    /// Anticlockwise from outside, also in a mirrored model.
    std::vector<std::uint32_t> indices;
    Material material;
};

/// The parts of `node`'s mesh in a pose, where `matrix` carries the model into the world.
std::vector<Surface> NodeSurfaces(const Model& model, int node, const Pose& pose, const QMatrix4x4& matrix = {});
/// The same for all nodes.
std::vector<Surface> ModelSurfaces(const Model& model, const Pose& pose, const QMatrix4x4& matrix = {});
Bounds BoundsOf(const std::vector<Surface>& surfaces);

}  // namespace tovrel
