#include "content/rope/drawing.h"

namespace tovrel::rope {
namespace {

constexpr double GuideSpacing = 0.25;
/// In rope radii.
constexpr double HalfGap = 1.28;

Point Heading(const Run& bight) {
    return Unit(bight.waypoints[1].at - bight.waypoints[0].at);
}

/// The side of the bight `runs[index]` on which its first leg lies: the one that keeps it clear of the tail.
Point FirstLegSide(const std::vector<Run>& runs, std::size_t index) {
    const Point left = Unit(Cross(Front, Heading(runs[index])));
    const Point apart = runs[index - 1].waypoints.back().at - runs[index + 1].waypoints.front().at;
    return Dot(apart, left) >= 0 ? left : -left;
}

/// The waypoints of a run; a single run also reaches to the legs of the bights before and after it.
std::vector<Waypoint> WaypointsOf(const RopeSource& rope, std::size_t index) {
    std::vector<Waypoint> waypoints = rope.runs[index].waypoints;
    if (rope.runs[index].doubled) return waypoints;
    const auto leg = [&](std::size_t bight, double side, double before) {
        const Waypoint& base = rope.runs[bight].waypoints.front();
        const Point aside = FirstLegSide(rope.runs, bight) * (side * HalfGap * rope.radius);
        return Waypoint{base.at + aside - Heading(rope.runs[bight]) * before, base.hasDepth};
    };
    if (index > 0) waypoints.insert(waypoints.begin(), {leg(index - 1, -1, 0), leg(index - 1, -1, 0.4)});
    if (index + 1 < rope.runs.size()) waypoints.insert(waypoints.end(), {leg(index + 1, 1, 0.4), leg(index + 1, 1, 0)});
    return waypoints;
}

/// Legs lie side by side on the page, or along the axis of a wrap; they turn gradually from the one to the other.
std::vector<Point> Sideways(const Curve& curve, const std::vector<std::optional<Point>>& axes, Point side) {
    std::vector<Point> sides;
    for (int i = 0; i <= LastIndex(curve); ++i) {
        const Point tangent = TangentAt(curve, i);
        const Point wanted = axes[i].value_or(Cross(Front, tangent));
        side = SquareTo(tangent, SquareTo(tangent, side) + wanted * (Dot(wanted, side) < 0 ? -0.3 : 0.3));
        sides.push_back(side);
    }
    return sides;
}

Guide GuideOf(const RopeSource& rope, int ropeIndex, std::size_t index) {
    const std::vector<Waypoint> waypoints = WaypointsOf(rope, index);
    // A drawing is full of round numbers. Each run is nudged its own way so that nothing lies exactly in line.
    const double nudge = 1e-4 * static_cast<double>(1 + index + 7 * static_cast<std::size_t>(ropeIndex));
    Curve positions;
    for (const Waypoint& waypoint : waypoints) positions.push_back(waypoint.at + Point{nudge, nudge * 0.618});
    const Resampled even(Spline(positions), GuideSpacing);

    Guide guide{.rope = ropeIndex, .strand = {even.points, rope.radius}, .eye = rope.runs[index].eye};
    std::vector<std::optional<Point>> axes;
    for (const double place : even.oldPlaces) {
        const int before = std::min(static_cast<int>(place) / SplineSteps, LastIndex(positions) - 1);
        guide.hasDepth.push_back(waypoints[before].hasDepth || waypoints[before + 1].hasDepth);
        axes.push_back(waypoints[before + 1].axis);
    }
    for (int i = 0; i <= LastIndex(positions); ++i) {
        if (!waypoints[i].mark.isEmpty()) guide.marks[waypoints[i].mark] = even.PlaceOf(i * SplineSteps);
    }
    if (rope.runs[index].doubled) {
        guide.halfGap = HalfGap * rope.radius;
        guide.sideways = Sideways(even.points, axes, FirstLegSide(rope.runs, index));
    }
    return guide;
}

bool HasDepth(const Guide& guide, double place) {
    return guide.hasDepth[static_cast<std::size_t>(place)];
}

/// The crossings of one guide with the props, the guides before it and its own earlier part.
std::vector<Crossing> CrossingsOf(const Diagram& diagram, const std::vector<Guide>& guides, int index) {
    const Guide& guide = guides[index];
    std::vector<Crossing> crossings;
    const auto add = [&](const Strand& other, const QString& name, std::optional<int> otherGuide) {
        for (const Overlap& overlap : Overlaps(other.points, guide.strand.points)) {
            const bool otherHasDepth = !otherGuide || HasDepth(guides[*otherGuide], overlap.firstPlace);
            if (otherHasDepth && HasDepth(guide, overlap.secondPlace)) continue;
            crossings.push_back({index, overlap.secondPlace, otherGuide, overlap.firstPlace, name,
                                 PointAt(other.points, overlap.firstPlace), other.radius});
        }
    };
    for (const Prop& prop : diagram.props) add(prop.strand, prop.name, std::nullopt);
    for (int other = 0; other <= index; ++other)
        add(guides[other].strand, diagram.ropes[guides[other].rope].name, other);
    std::ranges::stable_sort(crossings, {}, &Crossing::place);
    return crossings;
}

}  // namespace

QString WordOf(const Crossing& crossing) {
    if (!crossing.over) return "?";
    return *crossing.over ? "over" : "under";
}

Drawing Draw(const Diagram& diagram) {
    Drawing drawing;
    for (std::size_t ropeIndex = 0; ropeIndex < diagram.ropes.size(); ++ropeIndex) {
        const RopeSource& rope = diagram.ropes[ropeIndex];
        std::size_t word = 0;
        for (std::size_t run = 0; run < rope.runs.size(); ++run) {
            const int guide = static_cast<int>(drawing.guides.size());
            drawing.guides.push_back(GuideOf(rope, static_cast<int>(ropeIndex), run));
            for (Crossing& crossing : CrossingsOf(diagram, drawing.guides, guide)) {
                if (word < rope.overs.size()) crossing.over = rope.overs[word++];
                drawing.crossings.push_back(crossing);
            }
        }
    }
    return drawing;
}

}  // namespace tovrel::rope
