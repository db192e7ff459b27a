/*
 * Builds an animated model from a finished clip. The ropes become one mesh moved by a joint for
 * each bead, props become still meshes, and gates get nodes of their own that swing. Knot nodes
 * hang under a root whose movement makes the closing close-up. Nodes are linked by their index,
 * and channels are filled at the clip's keys and then, except for the close-up, thinned.
 * CentrelinesAt goes the other way and reads the beads back from the posed model.
 */
#include "content/rope/rig.h"

#include "content/rope/textures.h"
#include "content/rope/tubes.h"

namespace tovrel::rope {
namespace {

using Property = AnimationChannel::Property;

// These two indices hold because Rig creates the model with exactly these nodes, in this order,
// before anything is appended.
constexpr int RopeNode = 0;
constexpr int RootNode = 1;

std::shared_ptr<Material> Textured(const QString& name, const QImage& texture, float roughness) {
    return std::make_shared<Material>(
        Material{.name = name, .texture = Texture::Make(texture, name), .roughness = roughness});
}

/// The app knows materials by these names.
std::shared_ptr<Material> RopeMaterial(std::size_t rope) {
    return rope % 2 == 0 ? Textured("Yellow", YellowRopeTexture(), 0.8F) : Textured("Green", GreenRopeTexture(), 0.8F);
}

std::shared_ptr<Material> PropMaterial(Prop::Look look) {
    // A line looks like the second rope, green. Looks that are neither line nor wood share the
    // metal at the end.
    if (look == Prop::Look::Line) return RopeMaterial(1);
    if (look == Prop::Look::Wood) return Textured("Wood", WoodTexture(QColor(150, 102, 66)), 0.6F);
    return std::make_shared<Material>(
        Material{.name = "Barrel", .color = {0.72F, 0.75F, 0.8F, 1}, .roughness = 0.3F, .metallic = 0.6F});
}

/// Rounded to a grid too fine to see. The zero bits that this leaves are what lets a bundle compress.
QVector4D Rounded(QVector4D value, float steps) {
    // Adding 0 turns a negative zero into a positive one, so that both have the same bits. With
    // 128 steps, 0.3 becomes 38 / 128 = 0.296875, which a float holds exactly.
    for (int i = 0; i < 4; ++i) value[i] = std::round(value[i] * steps) / steps + 0.0F;
    return value;
}

/// Drops the keys that lie on the straight line between their neighbours, as where the rope waits or is fed in.
AnimationChannel Thinned(const AnimationChannel& full, float tolerance, float steps) {
    AnimationChannel thin{full.node, full.property};
    const auto follows = [&](std::size_t first, std::size_t last) {
        // Long stretches are only sampled, from the end, where a turn shows first.
        const std::size_t stride = 1 + (last - first) / 16;
        for (std::size_t back = 1; back < last - first; back += stride) {
            const std::size_t i = last - back;
            const float share = (full.times[i] - full.times[first]) / (full.times[last] - full.times[first]);
            const QVector4D blended = full.values[first] + (full.values[last] - full.values[first]) * share;
            if ((blended - full.values[i]).lengthSquared() > tolerance * tolerance) return false;
        }
        return true;
    };
    // A key is dropped if the line from the last kept key to the next one fits everything between.
    // Values 0, 1, 2, 2 at even times lose the second key; the third stays, as a line from 0 to
    // the last 2 would pass it at 1.33. The first and last keys always stay.
    for (std::size_t kept = 0, i = 0; i < full.times.size(); ++i) {
        if (i > 0 && i + 1 < full.times.size() && follows(kept, i + 1)) continue;
        thin.times.push_back(full.times[i]);
        // Rounded only when stored; the tests above use the full values, so rounding errors do not
        // add up.
        thin.values.push_back(Rounded(full.values[i], steps));
        kept = i;
    }
    return thin;
}

void AddKey(AnimationChannel& channel, double seconds, QVector4D value) {
    // A quaternion and its negative are the same rotation, but blending between them would take
    // the long way round. After (0, 0, 0, 1), the value (0, 0, 0.1, -0.99) is stored as (0, 0,
    // -0.1, 0.99).
    const bool flipped = channel.property == Property::Rotation && !channel.values.empty() &&
                         QVector4D::dotProduct(channel.values.back(), value) < 0;
    channel.times.push_back(static_cast<float>(seconds));
    channel.values.push_back(flipped ? -value : value);
}

/// Adds the joints of one rope, at rest where the clip leaves them, and their channels.
void AddJoints(Model& model, const Motion& clip, std::size_t rope) {
    const Strand& tight = clip.back().ropes[rope];
    // The joints get their indices here but are appended only at the end of the function, so no
    // other node may be added in between.
    const int firstNode = static_cast<int>(model.nodes.size());
    const int count = LastIndex(tight.points) + 1;
    std::vector<AnimationChannel> positions;
    std::vector<AnimationChannel> rotations;
    for (int i = 0; i < count; ++i) {
        positions.push_back({firstNode + i, Property::Position});
        rotations.push_back({firstNode + i, Property::Rotation});
    }
    // The lay is carried along the rope from the bead that turns least: the start, or the idle bight of a sling.
    const int anchor = tight.closed ? count / 2 : 0;
    // Nearly Front but not parallel to it, so that some of it is still square to a rope that runs
    // straight along z.
    Point normal{0.001, 0.002, 1};
    for (const Key& key : clip) {
        const Curve& points = key.ropes[rope].points;
        const std::vector<Point> normals = NormalsAlong(points, anchor, normal);
        // The normal at the anchor starts off the next key, so the rope does not spin about itself
        // from one key to the next.
        normal = normals[anchor];
        for (int i = 0; i < count; ++i) {
            AddKey(positions[i], key.seconds, QVector4D(ToVector(points[i])));
            AddKey(rotations[i], key.seconds, Orientation(TangentAt(points, i), normals[i]).toVector4D());
        }
    }
    // This refers into the node list, which may move when it grows, so it must not be used once
    // the joints are appended below.
    Skin& skin = *model.nodes[RopeNode].skin;
    for (int i = 0; i < count; ++i) {
        skin.joints.push_back(firstNode + i);
        // Undoes the resting place of the joint: in the unbent mesh bead i lies at i radii along
        // x, so bead 10 of a rope of radius 0.5 is shifted back by 5.
        skin.inverseBindMatrices.emplace_back().translate(static_cast<float>(-i * tight.radius), 0, 0);
        model.clips[0].channels.push_back(Thinned(positions[i], 0.004F, 128));
        model.clips[0].channels.push_back(Thinned(rotations[i], 0.002F, 256));
    }
    for (int i = 0; i < count; ++i) {
        // Taken from the last of the full values, so the rest pose is the end of the clip.
        const Placement rest{positions[i].values.back().toVector3D(), QQuaternion(rotations[i].values.back())};
        model.nodes.push_back({QString("%1.%2").arg(rope).arg(i), RootNode, rest});
    }
}

// Parts and materials correspond by position, ropes first and the whippings last, so both lists
// must grow together.
void AddRopeMesh(ModelNode& node, const Ropes& ropes) {
    Mesh mesh;
    MeshPart whippings;
    int firstJoint = 0;
    for (std::size_t i = 0; i < ropes.size(); ++i) {
        const int last = LastIndex(ropes[i].points);
        // The first joint is counted within the skin and not among the nodes. It matches only if
        // AddJoints is called for the ropes in the same order.
        const RestingRope resting{ropes[i].radius, firstJoint, last + 1};
        AddLaidRope(mesh.parts.emplace_back(), resting);
        node.materials.push_back(RopeMaterial(i));
        // A whipping marks the working end, and covers the join of a sling.
        if (ropes[i].closed) AddWhipping(whippings, resting, 0, std::min(2, last));
        // Covers the last three beads, 47 to 49 of a rope of 50. The limit at 0 serves ropes with
        // fewer.
        AddWhipping(whippings, resting, std::max(last - 2, 0), last);
        firstJoint += last + 1;
    }
    mesh.parts.push_back(whippings);
    node.materials.push_back(Textured("Whipping", TwineTexture(QColor(214, 64, 48)), 0.7F));
    node.mesh = std::make_shared<Mesh>(std::move(mesh));
}

/// A gate of its own, placed at its hinge, that swings about it over the clip.
void AddGate(Model& model, const Prop& prop, const Prop& gate, const Motion& clip, const GateOpenings& openings,
             std::size_t index) {
    const Point hinge = gate.strand.points.front();
    Prop atHinge = gate;
    // A node turns about its own origin, so the gate is shifted to have its hinge there, and the
    // node's position puts it back.
    for (Point& at : atHinge.strand.points) at -= hinge;
    MeshPart part;
    AddProp(part, atHinge);
    const int node = static_cast<int>(model.nodes.size());
    model.nodes.push_back({QString("Gate.%1").arg(index),
                           RootNode,
                           {.position = ToVector(hinge)},
                           std::make_shared<Mesh>(Mesh{{part}}),
                           {PropMaterial(prop.look)}});
    AnimationChannel rotation{node, Property::Rotation};
    const QVector3D axis = ToVector(prop.gate->axis);
    for (std::size_t key = 0; key < clip.size(); ++key) {
        // `index` is that of the prop among all props, as the openings are listed for each key.
        // The angle comes in radians and Qt wants degrees.
        const double degrees = GateAngle(openings[key][index]) * 180 / Pi;
        AddKey(rotation, clip[key].seconds,
               QQuaternion::fromAxisAndAngle(axis, static_cast<float>(degrees)).toVector4D());
    }
    model.clips[0].channels.push_back(Thinned(rotation, 0.002F, 256));
}

void AddProps(Model& model, const std::vector<Prop>& props, const Motion& clip, const GateOpenings& openings) {
    // Props of the same look are gathered into one part, so each look needs only one material
    // here.
    std::map<Prop::Look, MeshPart> parts;
    for (std::size_t i = 0; i < props.size(); ++i) {
        if (!props[i].gate) {
            AddProp(parts[props[i].look], props[i]);
            continue;
        }
        // The gate is split off at opening 0, because its swing comes from the rotation channel.
        const auto [body, gate] = BodyAndGate(props[i], 0);
        AddProp(parts[props[i].look], body);
        AddGate(model, props[i], gate, clip, openings, i);
    }
    if (parts.empty()) return;
    Mesh mesh;
    MaterialList materials;
    // A single pass fills both lists, which keeps each part at the same position as its material.
    for (const auto& [look, part] : parts) {
        mesh.parts.push_back(part);
        materials.push_back(PropMaterial(look));
    }
    model.nodes.push_back({"Props", RootNode, {}, std::make_shared<Mesh>(std::move(mesh)), materials});
}

void AddCloseUp(ModelClip& clip, const Framing& framing, double from, double to) {
    // Makes 25 keys, or a single one if there is no time left for a move.
    const int steps = to > from ? 24 : 0;
    AnimationChannel position{RootNode, Property::Position};
    AnimationChannel rotation{RootNode, Property::Rotation};
    AnimationChannel scale{RootNode, Property::Scale};
    // Counting down makes the share exactly 1 at the last key: 24 left gives 0, 12 gives 0.5 and 0
    // gives 1. With no steps the one key has share 1 too, so the knot still ends up framed.
    for (int left = steps; left >= 0; --left) {
        const double share = 1 - static_cast<double>(left) / std::max(steps, 1);
        const double seconds = std::lerp(from, to, share);
        const Placement placement = framing.At(share);
        AddKey(position, seconds, QVector4D(placement.position));
        AddKey(rotation, seconds, placement.rotation.toVector4D());
        AddKey(scale, seconds, QVector4D(placement.scale));
    }
    clip.channels.insert(clip.channels.end(), {position, rotation, scale});
}

}  // namespace

Model Rig(const Diagram& diagram, const Motion& clip, const GateOpenings& openings, const Framing& framing,
          double tiedAt) {
    // The root rests where the close-up ends. The clip has to exist already, since the functions
    // below append their channels to the first one.
    Model model{{{.name = "Rope", .skin = Skin{}}, {.name = "Knot", .placement = framing.At(1)}}, {{"Tie"}}};
    AddRopeMesh(model.nodes[RopeNode], clip.back().ropes);
    AddProps(model, diagram.props, clip, openings);
    // Must follow the order of the ropes in the mesh, whose joints are numbered rope by rope.
    for (std::size_t rope = 0; rope < diagram.ropes.size(); ++rope) AddJoints(model, clip, rope);
    AddCloseUp(model.clips[0], framing, tiedAt, clip.back().seconds);
    return model;
}

std::vector<Curve> CentrelinesAt(const Model& model, float seconds) {
    const auto skinned = std::ranges::find_if(model.nodes, [](const ModelNode& node) { return node.skin.has_value(); });
    // A model without a skin or a clip has no ropes to read, and gives an empty list.
    if (skinned == model.nodes.end() || model.clips.empty()) return {};
    const Pose pose = PoseAt(model, model.clips.front(), seconds);
    std::vector<Curve> ropes;
    for (const int joint : skinned->skin->joints) {
        const ModelNode& node = model.nodes[joint];
        // Joints are named rope, dot, bead, so a name ending in ".0" starts a new rope; bead 10
        // ends in ".10" and does not.
        if (ropes.empty() || node.name.endsWith(".0")) ropes.emplace_back();
        // Undoing the parent's pose takes out the movement of the close-up, so the points come
        // back in the diagram's own measure.
        const QMatrix4x4 toDiagram = node.parent < 0 ? QMatrix4x4() : pose[node.parent].inverted();
        const QVector3D at = toDiagram.map(pose[joint].column(3).toVector3D());
        ropes.back().push_back({at.x(), at.y(), at.z()});
    }
    return ropes;
}

}  // namespace tovrel::rope
