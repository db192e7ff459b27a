/*
 * Lays out the ends that only hang from the collar, by shifting a copy of the knot to one side,
 * and draws the curved arrow that shows the next trip across it.
 */
#include "content/necktie/lesson.h"

namespace tovrel::content {

Band Draped(KnotShape knot, float side, float layer, float length, float width) {
    knot.centre += QVector3D(side * 3.8F, 0, 0);
    knot.centre.setY(std::min(knot.centre.y(), -3.5F));
    knot.topWidth = 4;
    knot.bottomWidth = std::min(width, 3.2F);
    return Weave(knot, side, layer).Cross(Region::Below).Run(length, width).Laid();
}

Arrow ArrowAcross(const KnotShape& knot, Region from, Move move) {
    const auto beyond = [&](Region region, float distance) {
        const Rung edge = knot.Edge(region);
        // Edges run clockwise as seen from the front, so a quarter turn anticlockwise points away
        // from the knot.
        const QVector3D away = QVector3D::crossProduct({0, 0, 1}, edge.b - edge.a).normalized();
        return edge.Middle() + away * distance;
    };
    const QVector3D start = beyond(from, 3.5F);
    const QVector3D end = beyond(move.to, 5.5F);
    Arrow arrow{{}, !move.inFront};
    constexpr int Pieces = 24;
    for (int i = 0; i <= Pieces; ++i) arrow.points.push_back(Bezier(start, knot.centre, end, float(i) / Pieces));
    return arrow;
}

}  // namespace tovrel::content
