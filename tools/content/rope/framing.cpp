/*
 * Measures two windows on the diagram, one round the loose drawing and one round the tightened
 * knot, and blends them into a placement for any moment of the tightening. The constructor
 * measures both once; At only interpolates between them. Both use Rotation, so each window is
 * measured in the pose in which it is shown, but for a fixed quarter turn.
 */
#include "content/rope/framing.h"

#include "content/rope/beads.h"
#include "content/rope/compiler.h"
#include "content/rope/tubes.h"

namespace tovrel::rope {
namespace {

/// Rings, hooks and cleats are shown whole; spars and lines run out of the picture.
Curve SmallProps(const Diagram& diagram) {
    Curve points;
    for (const Prop& prop : diagram.props) {
        if (prop.look == Prop::Look::Wood || prop.look == Prop::Look::Line) continue;
        points.insert(points.end(), prop.strand.points.begin(), prop.strand.points.end());
    }
    return points;
}

// Leaves out the standing part before drawnFrom, which would widen the window. The cast rounds
// down: 32.6 starts at bead 32.
Curve Drawn(const Diagram& diagram, const Layout& layout) {
    Curve points = SmallProps(diagram);
    for (std::size_t i = 0; i < layout.ropes.size(); ++i) {
        const Curve& rope = layout.ropes[i].points;
        points.insert(points.end(), rope.begin() + static_cast<int>(layout.landmarks[i].drawnFrom), rope.end());
    }
    return points;
}

/// Each rope from a little before it first touches something to a tail's length after it last does.
Curve Knotted(const Diagram& diagram, const Ropes& ropes) {
    constexpr int BeadsBefore = 3;
    constexpr int BeadsAfter = 16;
    const Beads beads(ropes, diagram.props);
    std::vector<bool> touching(beads.positions.size());
    for (const Pair pair : beads.NearPairs(0.11)) touching[pair.first] = touching[pair.second] = true;
    Curve points = SmallProps(diagram);
    for (int rope = 0; rope < static_cast<int>(ropes.size()); ++rope) {
        const Curve& curve = ropes[rope].points;
        int first = 0;
        int last = LastIndex(curve);
        while (first < last && !touching[beads.Of(rope, first)]) ++first;
        while (last > first && !touching[beads.Of(rope, last)]) --last;
        // If nothing touches, first has walked up to last, and the rope is taken whole. So is a
        // closed rope, and one that touches at a single bead.
        if (first == last || ropes[rope].closed) std::tie(first, last) = std::pair(0, LastIndex(curve));
        points.insert(points.end(), curve.begin() + std::max(first - BeadsBefore, 0),
                      curve.begin() + std::min(last + BeadsAfter, LastIndex(curve)) + 1);
    }
    return points;
}

}  // namespace

// view_ has to be initialised before the windows, because Rotation reads it. A frame given in the
// view replaces the measured knot and gets no margin.
Framing::Framing(const Diagram& diagram, const Layout& layout, const Ropes& tight)
    : view_(diagram.view),
      loose_(Around(Drawn(diagram, layout), Rotation(0), 1.2F)),
      tight_(view_.frame.empty() ? Around(Knotted(diagram, tight), Rotation(1), 1.2F)
                                 : Around(view_.frame, Rotation(1), 0)) {}

Placement Framing::At(double tightened) const {
    const auto share = static_cast<float>(Eased(tightened));
    const float scale = 1 / std::lerp(loose_.span, tight_.span, share);
    const QQuaternion rotation = QQuaternion::fromAxisAndAngle(0, 1, 0, 90) * Rotation(share);
    const QVector3D centre = loose_.centre + (tight_.centre - loose_.centre) * share;
    // The offset cancels the rotated and scaled centre, so the middle of the window lands on the
    // origin.
    return {rotation * centre * -scale, rotation, {scale, scale, scale}};
}

// The rightmost factor acts first: roll, then turn, then tilt. Roll applies in full throughout;
// the other two grow with `tightened`.
QQuaternion Framing::Rotation(double tightened) const {
    return QQuaternion::fromAxisAndAngle(1, 0, 0, static_cast<float>(view_.tilt * tightened)) *
           QQuaternion::fromAxisAndAngle(0, 1, 0, static_cast<float>(view_.turn * tightened)) *
           QQuaternion::fromAxisAndAngle(0, 0, 1, static_cast<float>(view_.roll));
}

Framing::Window Framing::Around(const Curve& points, const QQuaternion& rotation, float margin) {
    constexpr float Closest = 3.6F;
    Bounds box;
    for (const Point point : points) box.Include(rotation * ToVector(point));
    const QVector3D half = box.Size() / 2;
    // The box lies in rotated axes, so its centre is turned back into the diagram's own. Closest
    // keeps a small knot from being magnified without limit.
    return {rotation.conjugated() * box.Center(),
            std::max({(half.x() + margin) / ViewHalfWidth, (half.y() + margin) / ViewHalfHeight, Closest})};
}

}  // namespace tovrel::rope
