/*
 * Lays a flat band as a chain of rungs, from the nape round the collar to the knot and on through
 * its turns. Each call adds rungs after the last one and continues from its heading, so the order
 * of calls is the path of the cloth. FoldBack retraces the latest Run, so it needs one before it.
 * KnotShape gives the edges that the band crosses to.
 */
#include "content/necktie/weave.h"

#include <cmath>

#include "content/necktie/shirt.h"

namespace tovrel::content {
namespace {

constexpr int Pieces = 16;
/// Over this length, gathered cloth spreads about two thirds of the way to its full width.
constexpr float SpreadLength = 4.5F;

QVector3D Along(float heading) {
    return {std::cos(heading), std::sin(heading), 0};
}

Rung OnCollar(float angle) {
    const QVector3D low = CollarPoint(angle, 0.5F, 0.25F);
    const QVector3D high = CollarPoint(angle, 2.7F, 0.25F);
    // The ends swap with the side to match Bevel, where a is the outer end on the right and the
    // inner one on the left; otherwise the band would twist on its way to the knot.
    return angle < 0 ? Rung{low, high} : Rung{high, low};
}

}  // namespace

Rung KnotShape::Edge(Region region) const {
    const float top = height / 2;
    const float shoulder = top - 0.12F * height;
    // Lower than the shoulders, so that the last turn across the front hides the folds here.
    const float throat = shoulder - 0.1F * height;
    const auto rung = [&](QVector2D a, QVector2D b) { return Rung{QVector3D(a), QVector3D(b)}.Moved(centre); };
    switch (region) {
        case Region::Left: return rung({topWidth / 2, shoulder}, {bottomWidth / 2, -top});
        case Region::Right: return rung({-bottomWidth / 2, -top}, {-topWidth / 2, shoulder});
        case Region::Centre: return rung({-0.3F * topWidth, throat}, {0.3F * topWidth, throat});
        case Region::Below: break;
    }
    return rung({bottomWidth / 2, -top}, {-bottomWidth / 2, -top});
}

Rung KnotShape::Bevel(float side) const {
    const QVector3D outer = centre + QVector3D(side * 0.42F * topWidth, 0.24F * height, 0);
    const QVector3D inner = centre + QVector3D(side * 0.04F * topWidth, 0.36F * height, 0);
    return side < 0 ? Rung{outer, inner} : Rung{inner, outer};
}

QVector3D KnotShape::Swell(QVector3D point) const {
    const QVector3D offset = point - centre;
    const float spread = std::pow(offset.x() / (0.5F * topWidth), 2.F) + std::pow(offset.y() / (0.7F * height), 2.F);
    // Only the depth from the centre grows, by half in the middle and by less further out.
    return point + QVector3D(0, 0, 0.5F * offset.z() * std::exp(-spread));
}

Weave::Weave(const KnotShape& knot, float side, float layer) : knot_(knot) {
    // The lower the knot hangs, the sooner the band leaves the collar.
    const float slack = Ease(-knot.centre.y() / 7);
    // A knot 7 or more below the origin lets go at 1.15 radians, and one at or above it at 0.55.
    const float leaving = side * Lerp(0.55F, 1.15F, slack);
    // Stops one short of the leaving angle, since the next loop begins with that rung.
    for (int i = 0; i < Pieces; ++i) band_.rungs.push_back(OnCollar(Lerp(side * Pi, leaving, float(i) / Pieces)));

    const Rung from = OnCollar(leaving);
    const Rung to = knot.Bevel(side).AtDepth(knot.Depth(layer));
    const Rung bend = Lerp(from, to, 0.4F).Moved(QVector3D(side * 1.5F, 0.8F, 3.8F) * slack);
    for (int i = 0; i <= Pieces; ++i) {
        const float share = float(i) / Pieces;
        const Rung rung{Bezier(from.a, bend.a, to.a, share), Bezier(from.b, bend.b, to.b, share)};
        band_.rungs.push_back(rung.WithWidth(Lerp(from.Width(), to.Width(), share * share * share)));
    }
}

Weave& Weave::Cross(Region to) {
    const Rung from = Last();
    Rung edge = knot_.Edge(to).AtDepth(from.a.z());
    // Edges run clockwise round the knot.
    heading_ = std::atan2(edge.b.x() - edge.a.x(), edge.a.y() - edge.b.y());

    // Of the two ways to join the rungs, the longer one would twist the band.
    const auto reach = [&](QVector3D a, QVector3D b) { return (a - from.a).length() + (b - from.b).length(); };
    // The heading is already taken from the unswapped edge, for swapped ends would point it back
    // into the knot.
    if (reach(edge.a, edge.b) > reach(edge.b, edge.a)) std::swap(edge.a, edge.b);
    band_.rungs.push_back(edge);
    return *this;
}

Weave& Weave::Run(float length, float width, float sag) {
    runStart_ = band_.rungs.size() - 1;
    runHeading_ = heading_;
    const float gathered = Last().Width();
    const float stride = length / Pieces;
    for (int i = 1; i <= Pieces; ++i) {
        const float spread = 1 - std::exp(-stride * float(i) / SpreadLength);
        band_.rungs.push_back(Last().Moved(Along(heading_) * stride).WithWidth(Lerp(gathered, width, spread)));
        // Turns the heading downwards by the shorter way, at most sag radians per unit of length:
        // a run of 13 at 0.075 bends by no more than 0.975.
        Rotate(std::clamp(std::remainder(-Pi / 2 - heading_, 2 * Pi), -sag * stride, sag * stride));
    }
    return *this;
}

Weave& Weave::FoldBack(float layer) {
    const size_t runEnd = band_.rungs.size() - 1;
    const Rung apex = Last();
    const float from = apex.a.z();
    const float to = knot_.Depth(layer);
    // Half an ellipse from the old depth to the new; its two end rungs are the apex and the first
    // one copied below.
    for (int i = 1; i < Pieces; ++i) {
        const float angle = Pi * float(i) / Pieces;
        const QVector3D bulge = Along(heading_) * 0.33F * std::abs(to - from) * std::sin(angle);
        band_.rungs.push_back(apex.AtDepth(Lerp(from, to, 0.5F - 0.5F * std::cos(angle))).Moved(bulge));
    }
    for (size_t i = runEnd + 1; i-- > runStart_;) band_.rungs.push_back(band_.rungs[i].AtDepth(to));
    // Sagging may have changed heading_ during the run, so the way back is reckoned from the
    // heading at its start.
    heading_ = runHeading_ + Pi;
    return *this;
}

Weave& Weave::Turn(float heading) {
    const float angle = std::remainder(heading - heading_, 2 * Pi) / Pieces;
    for (int i = 0; i < Pieces; ++i) {
        // Moving on by the angle times half the width keeps the inner edge almost still, so the
        // band pivots there.
        band_.rungs.push_back(Last().Moved(Along(heading_) * std::abs(angle) * Last().Width() / 2));
        Rotate(angle);
    }
    return *this;
}

void Weave::Rotate(float angle) {
    Rung& rung = band_.rungs.back();
    const QVector3D half = QQuaternion::fromAxisAndAngle(0, 0, 1, angle * 180 / Pi) * (rung.b - rung.a) / 2;
    rung = {rung.Middle() - half, rung.Middle() + half};
    heading_ += angle;
}

}  // namespace tovrel::content
