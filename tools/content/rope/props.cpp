/*
 * Turns a line of a diagram into a prop made of one or more round bars. Each shape has a reader
 * that takes positions and sizes from the statement one after another, so the order of those calls
 * is the order in which the words must be written. The readers share the helper that resamples a
 * curve into a strand, and ReadProp picks the reader and names the parts.
 */
#include "content/rope/props.h"

namespace tovrel::rope {
namespace {

using Look = Prop::Look;

// Resampling replaces the points, so indices into the curve passed in do not hold for the strand.
// Gates are therefore worked out on the finished strand.
Prop Part(Look look, const Curve& curve, double radius, bool closed = false) {
    return {.look = look, .strand = {Resampled(curve, 0.5).points, radius, closed}};
}

Curve TwoPoints(Statement& statement) {
    // Values in a braced list are evaluated from left to right, so the first position written
    // comes first. As arguments of a plain call they could be read in either order.
    Curve ends{statement.Position(), statement.Position()};
    if (Distance(ends[0], ends[1]) < 1) statement.Fail("the two positions are too close together");
    return ends;
}

// The diagram gives the full thickness and strands keep the radius, so a thickness of 2 becomes 1.
double Radius(Statement& statement) {
    return statement.Labelled("thickness", 0.3, 20) / 2;
}

std::vector<Prop> Straight(Look look, Statement& statement) {
    const Curve ends = TwoPoints(statement);
    return {Part(look, ends, Radius(statement))};
}

int NearestPoint(const Curve& curve, Point to) {
    const auto nearest = std::ranges::min_element(curve, {}, [&](Point at) { return Distance(at, to); });
    return static_cast<int>(nearest - curve.begin());
}

/// The stretch of a closed bar between the points nearest `hinge` and `latch`, the shorter way round, hinge first; it
/// swings into the bar, about the hinge.
Prop::Gate GateOf(const Strand& bar, Point hinge, Point latch, Statement& statement) {
    if (!bar.closed) statement.Fail("only a closed bar has a gate");
    const int count = static_cast<int>(bar.points.size()) - 1;
    // The last point of a closed bar is its first again.
    const int from = NearestPoint(bar.points, hinge) % count;
    const int to = NearestPoint(bar.points, latch) % count;
    // Steps from hinge to latch in the forward direction; the second remainder is needed because %
    // keeps the sign. With 96 points, from 90 to 6, it gives 12, and as 12 is less than 84 the
    // gate runs forward over the seam: 90 to 95, then 0 to 6.
    const int forward = ((to - from) % count + count) % count;
    const int step = forward <= count - forward ? 1 : -1;
    Prop::Gate gate;
    for (int i = from;; i = ((i + step) % count + count) % count) {
        gate.points.push_back(i);
        if (i == to) break;
    }
    if (gate.points.size() < 3) statement.Fail("the gate's hinge and latch are too close together");
    Point centre;
    // The repeated last point is left out, as it would pull the mean towards the seam.
    for (int i = 0; i < count; ++i) centre = centre + bar.points[i] / count;
    const Point along = bar.points[to] - bar.points[from];
    const Point inwards = centre - Mix(bar.points[from], bar.points[to], 0.5);
    // By the right-hand rule, a positive turn about this axis moves the latch end towards the
    // middle of the bar. Exchanging hinge and latch turns the axis round as well.
    gate.axis = Unit(Cross(along, inwards));
    return gate;
}

std::vector<Prop> Bar(Statement& statement) {
    Curve waypoints = TwoPoints(statement);
    while (statement.Peek().contains(',')) waypoints.push_back(statement.Position());
    // A bar is closed by writing its first position again at the end. The first two positions must
    // lie apart, so this takes at least three.
    const bool closed = Distance(waypoints.front(), waypoints.back()) < 1e-9;
    Prop bar = Part(Look::Steel, Spline(waypoints), Radius(statement), closed);
    if (statement.Takes("gate")) {
        // Read into a variable first, because the order in which the arguments of one call are
        // evaluated is not fixed.
        const Point hinge = statement.Position();
        bar.gate = GateOf(bar.strand, hinge, statement.Position(), statement);
    }
    return {bar};
}

std::vector<Prop> Ring(Statement& statement) {
    const Point centre = statement.Position();
    const double size = statement.Labelled("radius", 1, 30);
    const double radius = Radius(statement);
    // A ring lies flat in the plan, in x and y; edgeways it stands in y and z, and is seen as a
    // line.
    const Point across = statement.Takes("edgeways") ? Front : Point{1, 0};
    return {Part(Look::Steel, Arc(centre, {0, size}, across * size, 1, 96), radius, true)};
}

/// An eye at the first position, and a shank to the second, where it bends round to the point.
std::vector<Prop> Hook(Statement& statement) {
    const Curve ends = TwoPoints(statement);
    const double eye = statement.Labelled("radius", 1, 30);
    const double radius = Radius(statement);
    const Point along = Unit(ends[1] - ends[0]);
    const Point across = Cross(Front, along);
    const double bend = Distance(ends[0], ends[1]) * 0.3;
    // The centre lies one bend to the side of the second position, so the arc starts exactly there
    // and carries on in the direction of the shank. A hook 10 long has a bend of radius 3.
    Curve shank = Arc(ends[1] + across * bend, -across * bend, along * bend, 0.53, 32);
    // The shank starts on the rim of the eye and not at its centre, which must stay open.
    shank.insert(shank.begin(), ends[0] + along * eye);
    shank.push_back(shank.back() + TangentAt(shank, LastIndex(shank)) * bend * 1.2);
    return {Part(Look::Steel, Arc(ends[0], along * eye, across * eye, 1, 96), radius, true),
            Part(Look::Horn, shank, radius)};
}

/// Seen from above: the horns from one position to the other, on two legs that stand on a foot.
std::vector<Prop> Cleat(Statement& statement) {
    const Curve tips = TwoPoints(statement);
    const double radius = Radius(statement);
    // Away from the reader: with a thickness of 2 the radius is 1, and the foot lies 5 behind the
    // horns.
    const Point down = -Front * (2 * radius + 3);
    const Point middle = Mix(tips[0], tips[1], 0.5);
    std::vector<Prop> parts{Part(Look::Horn, {middle, tips[0]}, radius), Part(Look::Horn, {middle, tips[1]}, radius)};
    // For tips 20 apart the legs stand at 7.6 and 12.4, and the foot below runs from 6 to 14, a
    // little past both.
    for (const double share : {0.38, 0.62}) {
        const Point top = Mix(tips[0], tips[1], share);
        parts.push_back(Part(Look::Steel, {top, top + down}, radius * 0.9));
    }
    parts.push_back(Part(Look::Steel, {Mix(tips[0], tips[1], 0.3) + down, Mix(tips[0], tips[1], 0.7) + down}, radius));
    return parts;
}

}  // namespace

std::vector<Prop> ReadProp(const QString& keyword, Statement& statement) {
    static const std::map<QString, std::vector<Prop> (*)(Statement&)> shapes{
        {"spar", [](Statement& rest) { return Straight(Look::Wood, rest); }},
        {"line", [](Statement& rest) { return Straight(Look::Line, rest); }},
        {"bar", Bar},
        {"ring", Ring},
        {"hook", Hook},
        {"cleat", Cleat}};
    // Returns before any word is taken, so the statement is left as it was for an unknown keyword.
    if (!shapes.contains(keyword)) return {};
    const QString name = statement.Word("a name");
    std::vector<Prop> parts = shapes.at(keyword)(statement);
    for (Prop& part : parts) part.name = name;
    return parts;
}

}  // namespace tovrel::rope
