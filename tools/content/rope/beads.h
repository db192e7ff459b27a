#pragma once

#include "content/rope/diagram.h"

namespace tovrel::rope {

/// Two segments, each named by its first bead.
struct Pair {
    int first;
    int second;
};

/// Where two segments come nearest, as a share of their summed radii.
struct Clearance {
    double share = 1e9;
    Point at;
};

/// Ropes and props as one row of beads, ropes first, with the moves that keep them apart and smooth.
class Beads {
public:
    Beads(const Ropes& ropes, const std::vector<Prop>& props);

    /// Bead `index` of a rope.
    int Of(int rope, int index) const { return spans_[rope].first + index; }
    int RopeBeadCount() const { return spans_[ropeCount_ - 1].last + 1; }
    Ropes ToRopes() const;

    /// The segments that could touch, and are less than `margin` from doing so.
    std::vector<Pair> NearPairs(double margin) const;
    Clearance LeastClearance() const;

    /// Pushes segments apart until there is `air` between them.
    void Separate(const std::vector<Pair>& pairs, double air);
    /// Straightens the ropes by `stiffness`, and outright where they kink.
    void Unbend(double stiffness);
    /// Brings the segments of the ropes to `share` of their first length.
    void KeepLengths(double share);

    Curve positions;
    /// 1 for a free bead, 0 for a fixed one.
    std::vector<double> mobility;

private:
    struct Span {
        int first;
        int last;
        double radius;
        bool closed;
        double spacing;
    };

    void Add(const Strand& strand, double freedom);
    const Span& SpanOf(int bead) const { return spans_[spanOfBead_[bead]]; }
    double Reach(Pair pair) const { return SpanOf(pair.first).radius + SpanOf(pair.second).radius; }
    bool AreNeighbours(Pair pair) const;
    void UnbendAt(int before, int bead, int after, double stiffness);

    std::vector<Span> spans_;
    std::vector<int> spanOfBead_;
    int ropeCount_;
};

}  // namespace tovrel::rope
