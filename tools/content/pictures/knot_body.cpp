/*
 * Cuts each rope of a finished knot down to the stretch between its first and last crossing, and
 * gathers what is left in one list. The constructor poses the model at the end of its clip and
 * maps the centre-lines through the fit matrix before IsCrossed looks for contact, so distances
 * and rope diameter share one scale.
 */
#include "content/pictures/knot_body.h"

#include <algorithm>

#include "content/rope/rig.h"

namespace tovrel::content {
namespace {

using Line = std::vector<QVector3D>;

/// Both in rope diameters.
constexpr float Touching = 1.3F;
constexpr float StubLength = 2.5F;

/// Whether some rope touches the stretch from `from` to `to`, and not by lying alongside it.
bool IsCrossed(QVector3D from, QVector3D to, const std::vector<Line>& ropes, float diameter) {
    const QVector3D heading = (to - from).normalized();
    for (const Line& rope : ropes) {
        for (size_t i = 1; i < rope.size(); ++i) {
            // Measures between the ends of the two segments, not between the segments themselves,
            // so the points must lie close together along a rope for a touch to be noticed.
            if ((rope[i] - to).length() > Touching * diameter) continue;
            // The dot product of unit vectors is the cosine of the angle between them, and
            // dropping its sign lets either direction along a rope count. Below 0.75 means more
            // than about 41 degrees. The rope itself is in the list too, but a segment compared
            // with itself gives 1 and is passed over.
            if (std::abs(QVector3D::dotProduct(heading, (rope[i] - rope[i - 1]).normalized())) < 0.75F) return true;
        }
    }
    return false;
}

}  // namespace

KnotBody::KnotBody(const Model& model) {
    // The ropes' joints hang from the node that fits the diagram, where a rope is 1 across, to the view.
    const ModelClip& clip = model.clips.at(0);
    const Skin& skin =
        *std::ranges::find_if(model.nodes, [](const ModelNode& node) { return node.skin.has_value(); })->skin;
    const QMatrix4x4 fit = PoseAt(model, clip, clip.Length()).at(model.nodes[skin.joints.front()].parent);
    // mapVector leaves out the translation, so only the scale of the fit shows in this length.
    ropeDiameter = fit.mapVector({1, 0, 0}).length();

    std::vector<Line> ropes;
    for (const rope::Curve& curve : rope::CentrelinesAt(model, clip.Length())) {
        Line& line = ropes.emplace_back();
        for (const rope::Point& point : curve) line.push_back(fit.map(QVector3D(point.x, point.y, point.z)));
    }

    for (const Line& rope : ropes) {
        std::vector<Line::const_iterator> crossings;
        for (auto point = rope.begin() + 1; point != rope.end(); ++point) {
            if (IsCrossed(point[-1], *point, ropes, ropeDiameter)) crossings.push_back(point);
        }
        auto first = crossings.empty() ? rope.begin() : crossings.front();
        auto last = crossings.empty() ? rope.end() - 1 : crossings.back();
        const auto isNear = [&](QVector3D a, QVector3D b) { return (a - b).length() < StubLength * ropeDiameter; };
        // The crossing point is copied because the iterator moves away from it. Distance is
        // straight, not along the rope, and the point that ends the walk is kept.
        for (const QVector3D start = *first; first != rope.begin() && isNear(*first, start);) --first;
        for (const QVector3D end = *last; last + 1 != rope.end() && isNear(*last, end);) ++last;
        points.insert(points.end(), first, last + 1);
    }
}

}  // namespace tovrel::content
