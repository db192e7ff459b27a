/*
 * Builds the beads of the loose knot from the lifted guides, along with the landmarks that later
 * steps use to find places on them. LayOut strings each rope together from its guides, refuses
 * strands drawn through each other, relaxes the ropes, spaces them evenly again and only then
 * resolves the tying order. Places are fractional indices into a rope's points, so whatever
 * changes those points must move the landmarks too. FindMark and FindStretch turn names into whole
 * beads of the layout.
 */
#include "content/rope/layout.h"

#include "content/rope/beads.h"
#include "content/rope/diagram_error.h"

namespace tovrel::rope {
namespace {

/// How far a standing part is carried on beyond its first waypoint, and how much of the path lies ready.
constexpr double StandingPart = 16;
constexpr double HeadStart = 3;

// Marks count from the start of their guide, so they are shifted by the curve's size before the
// guide's points are added to it.
void AppendSingle(const Guide& guide, Curve& curve, Landmarks& landmarks) {
    for (const auto& [name, place] : guide.marks) landmarks.marks[name] = static_cast<double>(curve.size()) + place;
    curve.insert(curve.end(), guide.strand.points.begin(), guide.strand.points.end());
}

/// Out along one side of the guide, round the tip, and back along the other.
void AppendDoubled(const Guide& guide, Curve& curve, Landmarks& landmarks) {
    constexpr int TipSegments = 12;
    const Curve& middle = guide.strand.points;
    const int last = LastIndex(middle);
    const double eye = std::max(guide.eye, guide.halfGap);
    // The stretch over which the gap widens to the eye, counted in guide points and at most the
    // whole guide. With an eye of 1 and 40 segments over a length of 20, it is 3 * 1 * 40 / 20 = 6
    // points.
    const double flare = std::min(3 * eye * last / LengthOf(middle), static_cast<double>(last));
    const auto aside = [&](int i) {
        return SquareTo(TangentAt(middle, i), guide.sideways[i]) *
               std::lerp(guide.halfGap, eye, Eased(1 - (last - i) / flare));
    };
    const double out = static_cast<double>(curve.size());
    // Both legs leave out the guide's last point, because the arc supplies the two places beside
    // it. Repeating them would put two points in one place.
    for (int i = 0; i < last; ++i) curve.push_back(middle[i] + aside(i));
    for (const Point point : Arc(middle[last], aside(last), TangentAt(middle, last) * eye, 0.5, TipSegments)) {
        curve.push_back(point);
    }
    for (int i = last - 1; i >= 0; --i) curve.push_back(middle[i] - aside(i));
    const double back = LastIndex(curve);

    Bight& bight = landmarks.bights.emplace_back();
    // The rungs close in from both ends until they meet in the middle of the arc. With last = 40
    // and out = 0 there are 40 + 13 + 40 = 93 points, so back is 92 and the final rung is {46,
    // 46}.
    for (int i = 0; i <= last + TipSegments / 2; ++i) bight.push_back({out + i, back - i});
    const std::size_t count = landmarks.bights.size();
    landmarks.marks[count == 1 ? "tip" : QString("tip%1").arg(count)] = bight.back().out;
    // A mark on the guide lies on both legs: the plain name is on the way out, the one with an
    // apostrophe on the way back.
    for (const auto& [name, place] : guide.marks) {
        landmarks.marks[name] = out + place;
        landmarks.marks[name + '\''] = back - place;
    }
}

/// Joins the two ends of a sling by half an ellipse.
void Close(Curve& curve) {
    const Point centre = Mix(curve.front(), curve.back(), 0.5);
    const Point across = curve.back() - centre;
    // The arc starts at the curve's last point, which is skipped as a duplicate, and ends on its
    // first, so a closed rope has its first point again at the end. It bulges backwards from the
    // start, by 2.5 at most.
    const Curve arc = Arc(centre, across, -TangentAt(curve, 0) * std::min(Length(across), 2.5), 0.5, 32);
    curve.insert(curve.end(), arc.begin() + 1, arc.end());
}

/// Spaces the beads of a rope evenly, and moves its landmarks with them.
void Even(Strand& rope, Landmarks& landmarks) {
    // Every place must go through the same resampling as the points. Folds, laidTo and pausedAt
    // are not set until the last call has been made.
    const Resampled even(rope.points, rope.radius);
    rope.points = even.points;
    for (auto& [name, place] : landmarks.marks) place = even.PlaceOf(place);
    for (Bight& bight : landmarks.bights) {
        for (Rung& rung : bight) rung = {even.PlaceOf(rung.out), even.PlaceOf(rung.back)};
    }
    landmarks.drawnFrom = even.PlaceOf(landmarks.drawnFrom);
    landmarks.drawnTo = even.PlaceOf(landmarks.drawnTo);
}

void AddRope(const RopeSource& source, const std::vector<Guide>& guides, Layout& layout) {
    const int index = static_cast<int>(layout.ropes.size());
    Strand& rope = layout.ropes.emplace_back(Strand{{}, source.radius, source.sling});
    Landmarks& landmarks = layout.landmarks.emplace_back();
    for (const Guide& guide : guides) {
        if (guide.rope != index) continue;
        // Only the first guide of an ordinary rope gets a standing part. It is a single far point
        // here, which Even fills with beads, so the author's path begins at index 1.
        if (rope.points.empty() && !source.isShort && !source.sling) {
            rope.points.push_back(guide.strand.points[0] - TangentAt(guide.strand.points, 0) * StandingPart);
            landmarks.drawnFrom = 1;
        }
        (guide.halfGap > 0 ? AppendDoubled : AppendSingle)(guide, rope.points, landmarks);
    }
    landmarks.together = source.together;
    landmarks.marks["start"] = 0;
    // Set before Close, so that "end" and drawnTo stay on the author's last point and not on the
    // closing arc.
    landmarks.marks["end"] = landmarks.drawnTo = LastIndex(rope.points);
    if (source.sling) Close(rope.points);
    Even(rope, landmarks);
}

/// Rounds off corners and opens up tight spots, straying as little from the drawing as it can.
Ropes Relaxed(const Ropes& ropes, const std::vector<Prop>& props) {
    constexpr int Rounds = 12;
    constexpr int StepsPerRound = 10;
    Beads beads(ropes, props);
    const Curve drawn = beads.positions;
    for (int rope = 0; rope < static_cast<int>(ropes.size()); ++rope) {
        // The line on which the rope is fed in stays as drawn.
        beads.mobility[beads.Of(rope, 0)] = beads.mobility[beads.Of(rope, 1)] = 0;
        // This bead shares its place with bead 0, which is held, so the loop stays closed.
        if (ropes[rope].closed) beads.mobility[beads.Of(rope, LastIndex(ropes[rope].points))] = 0;
    }
    for (int round = 0; round < Rounds; ++round) {
        // The near pairs are looked up once a round and reused for its ten steps.
        const std::vector<Pair> pairs = beads.NearPairs(1);
        for (int step = 0; step < StepsPerRound; ++step) {
            // A pull of one percent back to the drawing in each step keeps the smoothing and
            // separating from carrying the rope away.
            for (int i = 0; i < beads.RopeBeadCount(); ++i)
                beads.positions[i] = Mix(beads.positions[i], drawn[i], 0.01);
            beads.Unbend(0.4);
            beads.Separate(pairs, 0.1);
        }
    }
    return beads.ToRopes();
}

/// Resolves the marks that say how a rope is tied: what lies ready, and what travels as a bight.
void AddTyingOrder(const Diagram& diagram, int index, Layout& layout) {
    const RopeSource& source = diagram.ropes[index];
    Landmarks& landmarks = layout.landmarks[index];
    // Naming the rope keeps a mark of the same name on another rope from making this one
    // ambiguous.
    const auto place = [&](const QString& mark) -> double {
        return FindMark(diagram, layout, source.name + '.' + mark, source.line).index;
    };
    for (const Fold& fold : source.folds) {
        const Rung base{place(fold.base), place(fold.otherBase)};
        const double tip = place(fold.tip);
        if (base.out >= tip || tip >= base.back) {
            throw DiagramError(diagram.fileName, source.line, "the marks of a fold must be in the rope's order");
        }
        Bight& bight = landmarks.bights.emplace_back();
        const double steps = base.back - base.out;
        // The legs may differ in length, yet both reach the tip on the last rung. From 10 and 40
        // to a tip at 20 there are 30 steps, and rung 15 is {15, 30}.
        for (int i = 0; i <= steps; ++i) {
            bight.push_back({std::lerp(base.out, tip, i / steps), std::lerp(base.back, tip, i / steps)});
        }
    }
    // Once sorted by their bases, only neighbours need comparing. Two bights may share a base
    // bead: 10 to 40 and 40 to 60 pass.
    std::ranges::sort(landmarks.bights, {}, [](const Bight& bight) { return bight.front().out; });
    for (std::size_t i = 1; i < landmarks.bights.size(); ++i) {
        if (landmarks.bights[i].front().out < landmarks.bights[i - 1].front().back) {
            throw DiagramError(diagram.fileName, source.line, "a fold overlaps another fold or a bight");
        }
    }
    // Beads lie a radius apart, so dividing by the radius turns the length into beads: 3 / 0.5 =
    // 6.
    const double laidTo =
        source.laidTo.isEmpty() ? landmarks.drawnFrom + HeadStart / source.radius : place(source.laidTo);
    landmarks.laidTo = source.sling ? landmarks.drawnTo : std::min(std::max(laidTo, 2.0), landmarks.drawnTo);
    if (!source.pausedAt.isEmpty()) {
        if (!landmarks.bights.empty()) {
            throw DiagramError(diagram.fileName, source.line, "a rope that travels as a bight cannot pause");
        }
        landmarks.pausedAt = place(source.pausedAt);
    }
}

}  // namespace

Layout LayOut(const Diagram& diagram, const std::vector<Guide>& lifted) {
    constexpr double Unmistakable = 0.3;
    Layout layout;
    for (const RopeSource& source : diagram.ropes) AddRope(source, lifted, layout);
    // Checked before relaxing, which would push such strands apart to a side that the drawing does
    // not settle.
    if (const Clearance least = Beads(layout.ropes, diagram.props).LeastClearance(); least.share < Unmistakable) {
        throw DiagramError(diagram.fileName, diagram.ropes.front().line,
                           "two strands are drawn through each other at " + Describe(least.at));
    }
    layout.ropes = Relaxed(layout.ropes, diagram.props);
    for (int i = 0; i < static_cast<int>(layout.ropes.size()); ++i) {
        // Relaxing has shifted the beads, so they are spaced afresh before the marks of the tying
        // order are rounded to them.
        Even(layout.ropes[i], layout.landmarks[i]);
        AddTyingOrder(diagram, i, layout);
    }
    return layout;
}

// Gathers all matches, to tell a missing mark from an ambiguous one. Every rope has a "start" and
// an "end", so with two ropes these need the rope's name. Places are rounded: 12.4 gives bead 12.
Bead FindMark(const Diagram& diagram, const Layout& layout, const QString& name, int line) {
    std::vector<Bead> found;
    for (int rope = 0; rope < static_cast<int>(layout.ropes.size()); ++rope) {
        for (const auto& [mark, place] : layout.landmarks[rope].marks) {
            if (name == mark || name == diagram.ropes[rope].name + '.' + mark) {
                found.push_back({rope, static_cast<int>(std::lround(place))});
            }
        }
    }
    if (found.size() == 1) return found.front();
    const QString reason =
        found.empty() ? "there is no mark \"%1\"" : "several ropes have a mark \"%1\"; write ROPE.%1";
    throw DiagramError(diagram.fileName, line, reason.arg(name));
}

std::pair<Bead, Bead> FindStretch(const Diagram& diagram, const Layout& layout, const Stretch& stretch, int line) {
    const Bead from = FindMark(diagram, layout, stretch.from, line);
    const Bead to = FindMark(diagram, layout, stretch.to, line);
    if (from.rope != to.rope) throw DiagramError(diagram.fileName, line, "the two marks are on different ropes");
    // The marks may be given in either order; the lower index comes first.
    return from.index <= to.index ? std::pair(from, to) : std::pair(to, from);
}

}  // namespace tovrel::rope
