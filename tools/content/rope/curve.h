#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "content/rope/point.h"

namespace tovrel::rope {

/// Two or more points joined by straight segments. A closed curve repeats its first point at the end.
/// A "place" on a curve is a fractional index: 2.5 is half-way from point 2 to point 3.
using Curve = std::vector<Point>;

/// A rope or prop as a centre-line with a thickness.
struct Strand {
    Curve points;
    double radius = 0.5;
    bool closed = false;
};

/// All ropes of a knot at one moment.
using Ropes = std::vector<Strand>;

int LastIndex(const Curve& curve);
Point PointAt(const Curve& curve, double place);
Point TangentAt(const Curve& curve, int index);
double LengthOf(const Curve& curve);

/// A smooth curve through `waypoints`, on which waypoint i is point i * SplineSteps.
inline constexpr int SplineSteps = 16;
Curve Spline(const Curve& waypoints);

/// A curve redrawn with evenly spaced points.
struct Resampled {
    Resampled(const Curve& curve, double spacing);

    /// Where a place on the old curve lies on the new one.
    double PlaceOf(double oldPlace) const;

    Curve points;
    std::vector<double> oldPlaces;
};

/// A direction square to the curve at each point, carried from `normal` at point `anchor` without twisting.
std::vector<Point> NormalsAlong(const Curve& curve, int anchor, Point normal);

/// `count` + 1 points round `centre`, from `centre + first` towards `centre + second` through `turns` of a circle.
Curve Arc(Point centre, Point first, Point second, double turns, int count);

/// Where two curves cross as seen from the front.
struct Overlap {
    double firstPlace;
    double secondPlace;
    /// +1 if the second curve passes from the first one's right to its left, else -1.
    int turn;
};

/// Given the same object twice, each crossing of the curve with itself is found once, the earlier place first.
std::vector<Overlap> Overlaps(const Curve& first, const Curve& second);

/// "x,y,z" as a diagram would have it.
QString Describe(Point point);

}  // namespace tovrel::rope
