/*
 * Relaxes ropes by moving their beads in small steps while props stay fixed. NearPairs finds the
 * segments close to each other, Separate pushes those apart, Unbend smooths the ropes and
 * KeepLengths restores the spacing. Each correction works in place and disturbs the ones before
 * it, so a single call only comes nearer to its goal. A list of pairs does not follow the beads,
 * and must be gathered again once they have moved further than its margin allows for.
 */
#include "content/rope/beads.h"

namespace tovrel::rope {
namespace {

/// The shortest way between two segments: the shares along each, and the step from the second to the first.
struct Bridge {
    double first;
    double second;
    Point gap;
};

inline Bridge BridgeOf(const Curve& positions, Pair pair) {
    const Point u = positions[pair.first + 1] - positions[pair.first];
    const Point v = positions[pair.second + 1] - positions[pair.second];
    const Point w = positions[pair.first] - positions[pair.second];
    const double uu = Dot(u, u) + 1e-12;
    const double vv = Dot(v, v) + 1e-12;
    const double uv = Dot(u, v);
    const double uw = Dot(u, w);
    const double vw = Dot(v, w);
    // Solves for the nearest point as if both segments were endless lines, then clamps it to the
    // first segment. The second share is fitted to that guess, and the first is fitted again to
    // the second, since clamping one moves the best place on the other. The tiny terms keep the
    // divisions finite for parallel segments and those without length.
    const double guess = std::clamp((uv * vw - vv * uw) / (uu * vv - uv * uv + 1e-12), 0.0, 1.0);
    const double second = std::clamp((uv * guess + vw) / vv, 0.0, 1.0);
    const double first = std::clamp((uv * second - uw) / uu, 0.0, 1.0);
    return {first, second, w + u * first - v * second};
}

/// A ball round a few consecutive segments, to rule most pairs out at once.
struct Cluster {
    int first;
    int end;
    Point centre;
    double radius;
};

}  // namespace

Beads::Beads(const Ropes& ropes, const std::vector<Prop>& props) : ropeCount_(static_cast<int>(ropes.size())) {
    for (const Strand& rope : ropes) Add(rope, 1);
    for (const Prop& prop : props) Add(prop.strand, 0);
}

void Beads::Add(const Strand& strand, double freedom) {
    const int first = static_cast<int>(positions.size());
    const int segments = LastIndex(strand.points);
    positions.insert(positions.end(), strand.points.begin(), strand.points.end());
    // resize fills only the beads just added, so earlier strands keep their values. The span index
    // below is read before the span is pushed, when the size is still the index it will get.
    mobility.resize(positions.size(), freedom);
    spanOfBead_.resize(positions.size(), static_cast<int>(spans_.size()));
    // The mean segment length at the start is kept for good, as the measure for both kinks and
    // lengths later on.
    spans_.push_back({first, first + segments, strand.radius, strand.closed, LengthOf(strand.points) / segments});
}

Ropes Beads::ToRopes() const {
    Ropes ropes;
    for (int rope = 0; rope < ropeCount_; ++rope) {
        const Span& span = spans_[rope];
        ropes.push_back(
            {{positions.begin() + span.first, positions.begin() + span.last + 1}, span.radius, span.closed});
    }
    return ropes;
}

bool Beads::AreNeighbours(Pair pair) const {
    // Beads are a radius apart, so it takes this many for a rope to turn round and meet itself.
    constexpr int HalfTurn = 4;
    if (spanOfBead_[pair.first] != spanOfBead_[pair.second]) return false;
    const Span& span = SpanOf(pair.first);
    // NearPairs also offers pairs of one cluster in reverse order. Their negative distance counts
    // as near, so each pair is listed just once. On a closed rope the way across the join counts
    // too: with 40 segments, 1 and 38 are 37 apart one way but 3 the other.
    const int apart = pair.second - pair.first;
    return apart < HalfTurn || (span.closed && span.last - span.first - apart < HalfTurn);
}

std::vector<Pair> Beads::NearPairs(double margin) const {
    constexpr int ClusterSize = 6;
    std::vector<Cluster> clusters;
    for (const Span& span : spans_) {
        for (int first = span.first; first < span.last; first += ClusterSize) {
            const int end = std::min(first + ClusterSize, span.last);
            const Point centre = positions[(first + end) / 2];
            double radius = 0;
            // `end` is past the last segment but is still the bead where that segment stops, so it
            // has to lie within the ball.
            for (int i = first; i <= end; ++i) radius = std::max(radius, Distance(centre, positions[i]));
            // Each ball takes half of the margin, so two of them together allow for all of it, and
            // the quick test cannot drop a pair that the exact one would accept.
            clusters.push_back({first, end, centre, radius + span.radius + margin / 2});
        }
    }
    std::vector<Pair> pairs;
    const auto addPairs = [&](const Cluster& a, const Cluster& b) {
        for (int i = a.first; i < a.end; ++i) {
            for (int j = b.first; j < b.end; ++j) {
                if (AreNeighbours({i, j})) continue;
                if (Length(BridgeOf(positions, {i, j}).gap) < Reach({i, j}) + margin) pairs.push_back({i, j});
            }
        }
    };
    // Clusters follow bead order, so this stops at the first prop. Props are compared with ropes
    // but not with each other, as neither could move.
    for (auto a = clusters.begin(); a != clusters.end() && a->first < RopeBeadCount(); ++a) {
        for (auto b = a; b != clusters.end(); ++b) {
            const Point apart = a->centre - b->centre;
            if (Dot(apart, apart) < (a->radius + b->radius) * (a->radius + b->radius)) addPairs(*a, *b);
        }
    }
    return pairs;
}

Clearance Beads::LeastClearance() const {
    Clearance least;
    // Segments with more than 0.2 between them are not looked at. If no pair is closer, the share
    // keeps its huge starting value.
    for (const Pair pair : NearPairs(0.2)) {
        const Bridge bridge = BridgeOf(positions, pair);
        const double share = Length(bridge.gap) / Reach(pair);
        if (share < least.share) least = {share, PointAt(positions, pair.first + bridge.first)};
    }
    return least;
}

void Beads::Separate(const std::vector<Pair>& pairs, double air) {
    for (const Pair pair : pairs) {
        const Bridge bridge = BridgeOf(positions, pair);
        const double reach = Reach(pair) + air;
        if (Dot(bridge.gap, bridge.gap) >= reach * reach) continue;
        const int beads[] = {pair.first, pair.first + 1, pair.second, pair.second + 1};
        // How far the gap moves for a unit step of each bead. The second segment's levers are
        // negative, because moving it along the push closes the gap.
        const double levers[] = {1 - bridge.first, bridge.first, bridge.second - 1, -bridge.second};
        double give = 1e-3;
        for (int i = 0; i < 4; ++i) give += levers[i] * levers[i] * mobility[beads[i]];
        // Dividing by the give makes the four moves together open the gap by the wanted amount.
        // Two free segments that meet at their middles have levers of 0.5, so a give of about 1.
        // The step is capped at 0.05, and the floor of 0.25 stops beads that can hardly move from
        // being flung away.
        const Point push = Unit(bridge.gap) * (std::min(reach - Length(bridge.gap), 0.05) / std::max(give, 0.25));
        for (int i = 0; i < 4; ++i) positions[beads[i]] += push * (levers[i] * mobility[beads[i]]);
    }
}

void Beads::UnbendAt(int before, int bead, int after, double stiffness) {
    const Point bow = Mix(positions[before], positions[after], 0.5) - positions[bead];
    const double most = 0.36 * SpanOf(bead).spacing;
    // Beyond a bow of 0.36 spacings, a turn of about 42 degrees, half of the excess is removed as
    // well. A bow of 0.72 spacings gives 0.5 * (1 - 0.5) = 0.25 on top of the stiffness.
    const double excess = Dot(bow, bow) > most * most ? 0.5 * (1 - most / Length(bow)) : 0;
    // The bead moves by one step and its neighbours by half a step the other way, which shrinks
    // the bow by 1.5 steps. Dividing by 1.5 makes the factor the true share removed when all three
    // are free.
    const Point move = bow * ((stiffness + excess) / 1.5);
    positions[bead] += move * mobility[bead];
    positions[before] -= move * (mobility[before] / 2);
    positions[after] -= move * (mobility[after] / 2);
}

void Beads::Unbend(double stiffness) {
    for (int rope = 0; rope < ropeCount_; ++rope) {
        const Span& span = spans_[rope];
        // Interleaved passes, so that no direction along the rope is favoured.
        for (int pass = 1; pass <= 3; ++pass) {
            for (int i = span.first + pass; i < span.last; i += 3) UnbendAt(i - 1, i, i + 1, stiffness);
        }
        // The first and last bead of a closed rope are the same place, so the neighbour before the
        // first is the one before the last.
        if (span.closed) UnbendAt(span.last - 1, span.first, span.first + 1, stiffness);
    }
}

void Beads::KeepLengths(double share) {
    const auto keep = [&](int a, int b, double length) {
        const double give = mobility[a] + mobility[b];
        // Two fixed beads cannot share out a correction, and their give would be a division by
        // zero.
        if (give == 0) return;
        const Point step = positions[b] - positions[a];
        // Two free beads 1.2 apart that should be 1 apart each move 0.1 towards the other.
        const Point move = step * ((1 - length / std::max(Length(step), 1e-12)) / give);
        positions[a] += move * mobility[a];
        positions[b] -= move * mobility[b];
    };
    for (int rope = 0; rope < ropeCount_; ++rope) {
        const Span& span = spans_[rope];
        for (int pass = 0; pass < 2; ++pass) {
            // Even segments go first, then odd ones, so no two in a pass share a bead.
            for (int i = span.first + pass; i < span.last; i += 2) keep(i, i + 1, span.spacing * share);
        }
        // A target length of 0 pulls the ends of a closed rope back together.
        if (span.closed) keep(span.first, span.last, 0);
    }
}

}  // namespace tovrel::rope
