/*
 * Appends triangle grids to a MeshPart for laid ropes, whippings and props. Each shape hands
 * AddGrid a callback that clamps the row to the tube's body, takes the end's shape from CapAt and
 * returns one vertex. Ropes and whippings are built at rest along x and tied to joints by Weigh,
 * so both must number rings alike to bend together. Props are built in place without weights; one
 * that is a line borrows the laid rope and then moves it.
 */
#include "content/rope/tubes.h"

namespace tovrel::rope {
namespace {

/// One ring of a tube's end: how far out it lies and how wide it is, in radii, and how far its normals lean outwards.
struct CapRing {
    double out;
    double width;
    double lean;
};

// Rings are listed from the body outwards. Width 0 closes the end in a point, and a lean of 100
// swamps the outward part of the normal, so that it points practically along the axis.
constexpr CapRing RoundCap[] = {{0.35, 0.9, 0.5}, {0.6, 0.6, 1.4}, {0.7, 0, 100}};
constexpr CapRing SawnCap[] = {{0.06, 0.95, 1}, {0.07, 0.9, 100}, {0.07, 0, 100}};

/// Adds `rings` + 1 rings of `sides` + 1 vertices, which go anticlockwise as seen from the tube's far end.
template <class VertexAt>
void AddGrid(MeshPart& part, int rings, int sides, VertexAt vertexAt) {
    // Indices count from here because the part may already hold other grids.
    const auto first = static_cast<std::uint32_t>(part.vertices.size());
    const auto index = [&](int ring, int side) {
        return first + static_cast<std::uint32_t>(ring * (sides + 1) + side);
    };
    for (int ring = 0; ring <= rings; ++ring) {
        // The last side is a vertex of its own even where it meets the first, so that texture
        // coordinates can run to their end there instead of jumping back.
        for (int side = 0; side <= sides; ++side) {
            part.vertices.push_back(vertexAt(ring, side));
            if (ring == rings || side == sides) continue;
            part.indices.insert(part.indices.end(), {index(ring, side), index(ring, side + 1), index(ring + 1, side)});
            part.indices.insert(part.indices.end(),
                                {index(ring + 1, side), index(ring, side + 1), index(ring + 1, side + 1)});
        }
    }
}

/// Ring `ring` of a tube whose body has the rings 0 to `last`, and whose caps lie before and after those.
CapRing CapAt(std::span<const CapRing> cap, int ring, int last) {
    // With `last` 8, ring 9 takes cap[0], and so does ring -1, but with `out` and `lean` negated
    // to face the other way.
    if (ring > last) return cap[ring - last - 1];
    if (ring >= 0) return {0, 1, 0};
    const CapRing mirrored = cap[-ring - 1];
    return {-mirrored.out, mirrored.width, -mirrored.lean};
}

/// A rope has two rings to a joint. Weights from a quadratic B-spline bend it without facets.
void Weigh(Vertex& vertex, const RestingRope& rope, int ring) {
    // Even rings sit on a joint and odd ones halfway to the next: ring 5 is shared equally by
    // joints 2 and 3. The end joints lack a neighbour on one side, so their rings follow them
    // alone.
    const int joint = ring / 2;
    const auto at = [&](int offset) { return static_cast<std::uint16_t>(rope.firstJoint + joint + offset); };
    if (ring % 2 == 1) {
        vertex.joints = {at(0), at(1)};
        vertex.weights = {0.5F, 0.5F};
    } else if (joint == 0 || joint == rope.jointCount - 1) {
        vertex.joints = {at(0)};
        vertex.weights = {1};
    } else {
        vertex.joints = {at(-1), at(0), at(1)};
        vertex.weights = {0.125F, 0.75F, 0.125F};
    }
}

Point Round(double angle) {
    return {0, std::cos(angle), std::sin(angle)};
}

QVector2D Uv(double u, double v) {
    return {static_cast<float>(u), static_cast<float>(v)};
}

void AddStrand(MeshPart& part, const RestingRope& rope, int strand) {
    // In rope radii: a strand's distance from the axis and its own radius. Only the side that shows is built.
    constexpr double Offset = 0.3;
    constexpr double Thickness = 0.75;
    // The arc is centred on the strand's outward direction, which leaves the inner side open.
    constexpr double Showing = 0.93 * Pi;
    constexpr int Sides = 5;
    constexpr int RingsPerTwist = 10;
    constexpr int RingsPerRepeat = 6;
    constexpr int CapRings = std::size(RoundCap);
    const int last = 2 * (rope.jointCount - 1);
    AddGrid(part, last + 2 * CapRings, Sides, [&](int row, int side) {
        // Cap rows borrow the twist and weights of the end ring, so a cap moves rigidly with the
        // end joint.
        const int ring = std::clamp(row - CapRings, 0, last);
        const CapRing cap = CapAt(RoundCap, row - CapRings, last);
        const double across = static_cast<double>(side) / Sides;
        // Strands lie a third of a turn apart. Ring 13 of strand 1 is at 0.3 + 0.333 turns, or 228
        // degrees.
        const double twist = 2 * Pi * (static_cast<double>(ring % RingsPerTwist) / RingsPerTwist + strand / 3.0);
        const Point outwards = Round(twist + (across - 0.5) * Showing);
        const Point radial = Round(twist) * Offset + outwards * Thickness;
        const Point axis{1, 0, 0};
        // The direction in which the strand's surface runs as it winds. A ring is half a radius
        // long, so the angle grows by 4 * Pi / RingsPerTwist for each radius along x; without this
        // term the normals would ignore the lay.
        const Point lengthwise = axis + Cross(axis, radial) * (4 * Pi / RingsPerTwist);
        const Point normal = Unit(Cross(Cross(axis, outwards), lengthwise));
        // The cap's width shrinks `radial`, which is measured from the rope's axis, so the three
        // strands meet in one point at the tip.
        Vertex vertex{ToVector((axis * (ring / 2.0 + cap.out) + radial * cap.width) * rope.radius),
                      ToVector(Unit(normal + axis * cap.lean)),
                      Uv(static_cast<double>(row) / RingsPerRepeat, (strand + across) / 3)};
        Weigh(vertex, rope, ring);
        return vertex;
    });
}

// Uses the line's first point, first tangent and length, so the line is taken to be straight.
void AddFixedLine(MeshPart& part, const Strand& line) {
    const std::size_t first = part.vertices.size();
    // Length 10 at radius 3 gives 3 + 2 = 5 joints, which span 12: the rope reaches at least the
    // whole length.
    AddLaidRope(part, {line.radius, 0, static_cast<int>(LengthOf(line.points) / line.radius) + 2});
    const QQuaternion turn = QQuaternion::rotationTo({1, 0, 0}, ToVector(TangentAt(line.points, 0)));
    for (Vertex& vertex : std::span(part.vertices).subspan(first)) {
        // Rebuilding the vertex from these three values drops the joints and weights that Weigh
        // gave it.
        vertex = {ToVector(line.points.front()) + turn * vertex.position, turn * vertex.normal, vertex.uv};
    }
}

}  // namespace

QVector3D ToVector(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
}

// The two arguments must be unit vectors square to each other; the cross product then completes a
// right-handed set.
QQuaternion Orientation(Point tangent, Point normal) {
    return QQuaternion::fromAxes(ToVector(tangent), ToVector(normal), ToVector(Cross(tangent, normal))).normalized();
}

void AddLaidRope(MeshPart& part, const RestingRope& rope) {
    for (int strand = 0; strand < 3; ++strand) AddStrand(part, rope, strand);
}

void AddWhipping(MeshPart& part, const RestingRope& rope, int from, int to) {
    constexpr int Sides = 18;
    // Just clear of the strands, which reach 0.3 + 0.75 = 1.05 radii. The hem ends at 0.5 * 1.09 =
    // 0.545, beneath their surface, so it needs no closing disc.
    constexpr double Width = 1.09;
    constexpr double TurnsPerRing = 1.5;
    constexpr CapRing Hem[] = {{0.1, 0.92, 1}, {0.12, 0.5, 100}};
    constexpr int HemRings = std::size(Hem);
    const int last = 2 * (to - from);
    AddGrid(part, last + 2 * HemRings, Sides, [&](int row, int side) {
        // Counted from the rope's start, not the sleeve's, so that Weigh picks the joints that the
        // strands use there.
        const int ring = 2 * from + std::clamp(row - HemRings, 0, last);
        const CapRing hem = CapAt(Hem, row - HemRings, last);
        const Point outwards = Round(2 * Pi * side / Sides);
        const double along = ring / 2.0 + hem.out;
        Vertex vertex{ToVector((Point{along} + outwards * (Width * hem.width)) * rope.radius),
                      ToVector(Unit(outwards + Point{hem.lean})), Uv(2 * along * TurnsPerRing, 0.5)};
        Weigh(vertex, rope, ring);
        return vertex;
    });
}

void AddProp(MeshPart& part, const Prop& prop) {
    if (prop.look == Prop::Look::Line) return AddFixedLine(part, prop.strand);
    constexpr int Sides = 32;
    constexpr double GrainLength = 24;
    const bool wooden = prop.look == Prop::Look::Wood;
    // Wood runs straight from the first point to the last, whatever lies between.
    const Curve points = wooden ? Curve{prop.strand.points.front(), prop.strand.points.back()} : prop.strand.points;
    const int last = LastIndex(points);
    const double spacing = LengthOf(points) / last;
    const std::vector<Point> normals = NormalsAlong(points, 0, {0.001, 0.002, -1});
    const std::span<const CapRing> cap = wooden ? SawnCap : RoundCap;
    const int capRings = prop.strand.closed ? 0 : static_cast<int>(cap.size());
    AddGrid(part, last + 2 * capRings, Sides, [&](int row, int side) {
        const int ring = std::clamp(row - capRings, 0, last);
        const CapRing end = CapAt(cap, row - capRings, last);
        // A closed curve repeats its first point at the end. Both rings there take the tangent
        // across the join, so that they coincide without a crease.
        const bool seam = prop.strand.closed && (ring == 0 || ring == last);
        const Point tangent = seam ? Unit(points[1] - points[last - 1]) : TangentAt(points, ring);
        const Point normal = SquareTo(tangent, normals[ring]);
        const double angle = 2 * Pi * side / Sides;
        const Point outwards = normal * std::cos(angle) + Cross(tangent, normal) * std::sin(angle);
        const double toTip = (last - ring) * spacing / (8 * prop.strand.radius);
        // A horn narrows over the last 8 radii: to 0.875 at 4 radii from the end and to 0.5 at the
        // end itself. The square makes the taper set in smoothly.
        const double taper = prop.look == Prop::Look::Horn && toTip < 1 ? 1 - 0.5 * (1 - toTip) * (1 - toTip) : 1;
        const Point at = points[ring] + (tangent * end.out + outwards * end.width) * (prop.strand.radius * taper);
        return Vertex{ToVector(at), ToVector(Unit(outwards + tangent * end.lean)),
                      Uv(ring * spacing / GrainLength, static_cast<double>(side) / Sides)};
    });
}

}  // namespace tovrel::rope
