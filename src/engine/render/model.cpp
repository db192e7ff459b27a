/*
 * Evaluates a node tree at a moment in time and turns it into triangles in world space. Clip
 * channels overwrite copies of the nodes' placements, one pass over the nodes chains these into
 * model-space matrices, and that pose then places each mesh, through its joints if it has a skin.
 * The pose must come from the same model, as both are indexed by node.
 */
#include "engine/render/model.h"

#include <algorithm>

#include "engine/base/geometry.h"

namespace tovrel {
namespace {

void Apply(const AnimationChannel& channel, float seconds, Placement& placement) {
    const auto& times = channel.times;
    // Finds the first key after the given time. With keys at 0, 1 and 3, second 2 gives 2, so the
    // value lies between keys 1 and 2. Before the first key or after the last, both indexes below
    // name the same key.
    const auto later = static_cast<std::size_t>(std::ranges::upper_bound(times, seconds) - times.begin());
    const std::size_t before = later == 0 ? 0 : later - 1;
    const std::size_t after = std::min(later, times.size() - 1);
    const float t = channel.stepped ? 0 : InverseLerp(times[before], times[after], seconds);
    const QVector4D from = channel.values[before];
    const QVector4D to = channel.values[after];

    switch (channel.property) {
        case AnimationChannel::Property::Position: placement.position = Lerp(from, to, t).toVector3D(); break;
        case AnimationChannel::Property::Scale: placement.scale = Lerp(from, to, t).toVector3D(); break;
        case AnimationChannel::Property::Rotation:
            // Normalized because the keys need not be of exact unit length.
            placement.rotation = QQuaternion::slerp(QQuaternion(from), QQuaternion(to), t).normalized();
            break;
    }
}

std::vector<QMatrix4x4> JointMatrices(const Skin& skin, const Pose& pose) {
    std::vector<QMatrix4x4> matrices;
    matrices.reserve(skin.joints.size());
    for (std::size_t i = 0; i < skin.joints.size(); ++i) {
        // Leads from the mesh's space into the joint's, then to where the pose puts that joint in
        // the model.
        matrices.push_back(pose[skin.joints[i]] * skin.inverseBindMatrices[i]);
    }
    return matrices;
}

void TurnInsideOut(std::vector<std::uint32_t>& indices) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

}  // namespace

float ModelClip::Length() const {
    float length = 0;
    // Relies on every channel having a time; a clip without channels has length 0.
    for (const AnimationChannel& channel : channels) length = std::max(length, channel.times.back());
    return length;
}

Pose RestPose(const Model& model) {
    // An empty clip has no channels, so the time does not matter.
    return PoseAt(model, {}, 0);
}

Pose PoseAt(const Model& model, const ModelClip& clip, float seconds) {
    std::vector<Placement> placements;
    placements.reserve(model.nodes.size());
    for (const ModelNode& node : model.nodes) placements.push_back(node.placement);
    for (const AnimationChannel& channel : clip.channels) Apply(channel, seconds, placements[channel.node]);

    Pose pose;
    pose.reserve(placements.size());
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const int parent = model.nodes[i].parent;
        // One pass is enough because a parent's index is below its children's; otherwise
        // pose[parent] would not exist yet.
        pose.push_back(parent < 0 ? placements[i].Matrix() : pose[parent] * placements[i].Matrix());
    }
    return pose;
}

std::vector<Surface> NodeSurfaces(const Model& model, int node, const Pose& pose, const QMatrix4x4& matrix) {
    const ModelNode& shown = model.nodes[node];
    if (!shown.mesh) return {};

    const QMatrix4x4 toWorld = shown.skin ? matrix : matrix * pose[node];
    const auto joints = shown.skin ? JointMatrices(*shown.skin, pose) : std::vector<QMatrix4x4>();
    // Scaling x by -1 gives a negative determinant, scaling both x and y by -1 a positive one.
    // With a skin the first joint decides for the whole mesh. PlaceVertices turns the normals
    // itself, so just the indices are left to turn.
    const bool mirrored = (joints.empty() ? toWorld : toWorld * joints.front()).determinant() < 0;

    std::vector<Surface> surfaces;
    for (const MeshPart& part : shown.mesh->parts) {
        const std::size_t slot = surfaces.size();
        Surface& surface = surfaces.emplace_back(Surface{PlaceVertices(part.vertices, toWorld, joints), part.indices});
        if (mirrored) TurnInsideOut(surface.indices);
        // With no material in its slot the surface keeps a default one.
        if (slot < shown.materials.size() && shown.materials[slot]) surface.material = *shown.materials[slot];
    }
    return surfaces;
}

std::vector<Surface> ModelSurfaces(const Model& model, const Pose& pose, const QMatrix4x4& matrix) {
    std::vector<Surface> surfaces;
    for (int node = 0; node < std::ssize(model.nodes); ++node) {
        for (Surface& surface : NodeSurfaces(model, node, pose, matrix)) surfaces.push_back(std::move(surface));
    }
    return surfaces;
}

Bounds BoundsOf(const std::vector<Surface>& surfaces) {
    Bounds bounds;
    for (const Surface& surface : surfaces) {
        for (const Vertex& vertex : surface.vertices) bounds.Include(vertex.position);
    }
    return bounds;
}

}  // namespace tovrel
