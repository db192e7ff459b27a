/*
 * Geometry on curves held as lists of points, where a fractional index names a spot between two
 * points. Spline turns a few waypoints into a dense curve, and Resampled spaces a curve evenly
 * while keeping a table that translates old places into new ones. Overlaps compares segments in
 * the x-y plane and answers in places, which PointAt turns back into points.
 */
#include "content/rope/curve.h"

namespace tovrel::rope {

int LastIndex(const Curve& curve) {
    return static_cast<int>(curve.size()) - 1;
}

Point PointAt(const Curve& curve, double place) {
    // The last point starts no segment: on four points, place 3 gives index 2 and a share of 1, so
    // index + 1 stays in range.
    const int index = std::clamp(static_cast<int>(place), 0, LastIndex(curve) - 1);
    return Mix(curve[index], curve[index + 1], place - index);
}

Point TangentAt(const Curve& curve, int index) {
    return Unit(curve[std::min(index + 1, LastIndex(curve))] - curve[std::max(index - 1, 0)]);
}

double LengthOf(const Curve& curve) {
    double length = 0;
    for (int i = 0; i < LastIndex(curve); ++i) length += Distance(curve[i], curve[i + 1]);
    return length;
}

Curve Spline(const Curve& waypoints) {
    // The shorter neighbouring segment has more say in a waypoint's direction, so long runs stay straight
    // and tight turns do not overshoot.
    const auto heading = [&](int i) {
        if (i == 0 || i == LastIndex(waypoints)) return TangentAt(waypoints, i);
        const Point in = waypoints[i] - waypoints[i - 1];
        const Point out = waypoints[i + 1] - waypoints[i];
        // Each direction is weighted by the root of the other segment's length: with 1 coming in
        // and 4 going out, the incoming one counts 2, the outgoing one 1.
        return Unit(Unit(in) * std::sqrt(Length(out)) + Unit(out) * std::sqrt(Length(in)));
    };
    Curve curve;
    for (int i = 0; i < LastIndex(waypoints); ++i) {
        const Point a = waypoints[i];
        const Point d = waypoints[i + 1];
        const double handle = std::min(Distance(a, d) * 0.35, 2.5);
        const Point b = a + heading(i) * handle;
        const Point c = d - heading(i + 1) * handle;
        // t = 1 is left out because the next segment starts there; a second copy would shift the
        // later waypoints' indices.
        for (int step = 0; step < SplineSteps; ++step) {
            const double t = static_cast<double>(step) / SplineSteps;
            const Point middle = Mix(b, c, t);
            curve.push_back(Mix(Mix(Mix(a, b, t), middle, t), Mix(middle, Mix(c, d, t), t), t));
        }
    }
    curve.push_back(waypoints.back());
    return curve;
}

Resampled::Resampled(const Curve& curve, double spacing) {
    const double length = LengthOf(curve);
    // The spacing gives way so that the last point lands on the end: length 10.1 at 0.25 makes 40
    // steps of 0.2525.
    const int count = std::max(1, static_cast<int>(std::lround(length / spacing)));
    int segment = 0;
    double passed = 0;
    const auto segmentLength = [&] { return Distance(curve[segment], curve[segment + 1]); };
    for (int i = 0; i <= count; ++i) {
        const double wanted = length * i / count;
        for (; segment < LastIndex(curve) - 1 && passed + segmentLength() < wanted; ++segment) {
            passed += segmentLength();
        }
        oldPlaces.push_back(segment + (wanted - passed) / std::max(segmentLength(), 1e-12));
        points.push_back(PointAt(curve, oldPlaces.back()));
    }
}

double Resampled::PlaceOf(double oldPlace) const {
    // Leaving the first and last entries out of the search keeps next[-1] and next[0] valid for
    // any place. With old places 0, 1.5 and 4, place 2 lies 0.2 of the way from 1.5 to 4, giving
    // 1.2.
    const auto next = std::upper_bound(oldPlaces.begin() + 1, oldPlaces.end() - 1, oldPlace);
    const double share = (oldPlace - next[-1]) / std::max(next[0] - next[-1], 1e-12);
    return static_cast<double>(next - oldPlaces.begin() - 1) + std::clamp(share, 0.0, 1.0);
}

std::vector<Point> NormalsAlong(const Curve& curve, int anchor, Point normal) {
    std::vector<Point> normals(curve.size());
    normals[anchor] = SquareTo(TangentAt(curve, anchor), normal);
    const auto carry = [&](int from, int to) {
        const Point before = TangentAt(curve, from);
        const Point after = TangentAt(curve, to);
        // This applies the smallest rotation that takes one tangent to the next, so no twist is
        // added. The lower bound keeps the division finite where the curve doubles back.
        const double lean = Dot(normals[from], after) / std::max(1 + Dot(before, after), 1e-6);
        normals[to] = SquareTo(after, normals[from] - (before + after) * lean);
    };
    for (int i = anchor; i < LastIndex(curve); ++i) carry(i, i + 1);
    for (int i = anchor; i > 0; --i) carry(i, i - 1);
    return normals;
}

Curve Arc(Point centre, Point first, Point second, double turns, int count) {
    Curve arc;
    for (int i = 0; i <= count; ++i) {
        const double angle = 2 * Pi * turns * i / count;
        arc.push_back(centre + first * std::cos(angle) + second * std::sin(angle));
    }
    return arc;
}

std::vector<Overlap> Overlaps(const Curve& first, const Curve& second) {
    // Each point is on one side of a line or the other, never on it, so a crossing at a shared point counts once.
    const auto side = [](Point from, Point to, Point point) { return Cross(to - from, point - from).z; };
    const bool same = &first == &second;
    const bool closed = same && Distance(first.front(), first.back()) < 1e-9;
    std::vector<Overlap> overlaps;
    for (int i = 0; i < LastIndex(first); ++i) {
        // The first and last segments of a closed curve meet at its joint, which is no crossing.
        const int end = LastIndex(second) - (closed && i == 0 ? 1 : 0);
        // Starting two segments on skips the neighbour, which shares a point, and keeps the
        // earlier place first.
        for (int j = same ? i + 2 : 0; j < end; ++j) {
            const double c = side(first[i], first[i + 1], second[j]);
            const double d = side(first[i], first[i + 1], second[j + 1]);
            if ((c > 0) == (d > 0) || std::abs(c - d) < 1e-11) continue;
            const double a = side(second[j], second[j + 1], first[i]);
            const double b = side(second[j], second[j + 1], first[i + 1]);
            // The signed areas give the share: a = 3 and b = -1 put the crossing 0.75 along
            // segment i.
            if ((a > 0) != (b > 0)) overlaps.push_back({i + a / (a - b), j + c / (c - d), d > 0 ? 1 : -1});
        }
    }
    return overlaps;
}

QString Describe(Point point) {
    // Adding 0.0 turns negative zero into plain zero, so -0.04 does not read as "-0".
    const auto rounded = [](double value) { return std::round(value * 10) / 10 + 0.0; };
    return QString("%1,%2,%3").arg(rounded(point.x)).arg(rounded(point.y)).arg(rounded(point.z));
}

}  // namespace tovrel::rope
