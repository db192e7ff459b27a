#pragma once

#include "content/necktie/band.h"
#include "content/necktie/moves.h"

namespace tovrel::content {

/// The knot as a flat shield that the tie is wound on. Each region has an edge of it, and the neck loop enters at
/// the two bevels between them.
struct KnotShape {
    QVector3D centre;
    float topWidth;
    float bottomWidth;
    float height;
    /// Between one layer of cloth and the next.
    float spacing;

    Rung Edge(Region region) const;
    /// `side` is 1 for the wearer's left and -1 for the right.
    Rung Bevel(float side) const;
    /// Layers count outwards from the core: 1 is the first in front, -1 the first behind.
    float Depth(float layer) const { return centre.z() + layer * spacing; }
    /// Plumps up what lies on the shield, without changing which layer covers which.
    QVector3D Swell(QVector3D point) const;
};

/// Lays one end of a tie, stretch by stretch.
class Weave {
public:
    /// Starts at the nape and comes round the collar on one `side` to its bevel.
    Weave(const KnotShape& knot, float side, float layer);

    /// Across the knot to the edge of a region, where it then heads away from the knot.
    Weave& Cross(Region to);
    /// On in the same heading, spreading to `width`, and sagging by `sag` radians a centimetre until it hangs.
    Weave& Run(float length, float width, float sag = 0);
    /// Doubles back onto another layer, and follows the last Run back to where that began.
    Weave& FoldBack(float layer);
    /// Swings round on the spot to a heading in radians, anticlockwise from +x as seen from the front.
    Weave& Turn(float heading);

    const Band& Laid() const { return band_; }

private:
    const Rung& Last() const { return band_.rungs.back(); }
    void Rotate(float angle);

    KnotShape knot_;
    Band band_;
    float heading_ = -Pi / 2;
    /// The rung that the last Run began at, and the heading there.
    size_t runStart_ = 0;
    float runHeading_ = 0;
};

}  // namespace tovrel::content
