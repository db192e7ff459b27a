#include <algorithm>
#include <set>

#include "content/rope/motion.h"
#include "content/rope/pacing.h"

namespace tovrel::rope {
namespace {

/// Diameters a second that a learner can follow; a knot that would take long goes somewhat faster.
constexpr double Pace = 11;
constexpr double UnhurriedSeconds = 6;
constexpr double LeastSecondsPerRope = 1.5;

int Nearest(double place) {
    return static_cast<int>(std::lround(place));
}

/// The beads strictly between the legs of a bight that has come as far as `rung`. They follow the way ahead.
Curve TipAt(const Strand& rope, int out, int back) {
    constexpr int Steps = 16;
    const Curve& points = rope.points;
    const double ahead = std::min(Distance(points[out], points[back]) / 2, 1.2) / rope.radius;
    Curve tip;
    for (int i = 0; i <= Steps; ++i) {
        const double angle = Pi * i / Steps;
        const double lead = ahead * std::sin(angle);
        tip.push_back(Mix(PointAt(points, out + lead), PointAt(points, back - lead), (1 - std::cos(angle)) / 2));
    }
    const Curve even = Resampled(tip, rope.radius).points;
    return {even.begin() + 1, even.end() - 1};
}

/// The part of a rope that lies on its path, and the index in it of the tip of its last bight.
struct Laid {
    Curve points;
    int tip = 0;
};

/// The whole path, with each bight cut short at its rung.
Laid PathOf(const Strand& rope, const Landmarks& landmarks, const std::vector<std::size_t>& rungs) {
    Laid laid;
    int next = 0;
    const auto copyTo = [&](int last) {
        for (; next <= last; ++next) laid.points.push_back(rope.points[next]);
    };
    for (std::size_t i = 0; i < rungs.size(); ++i) {
        const int out = Nearest(landmarks.bights[i][rungs[i]].out);
        const int back = Nearest(landmarks.bights[i][rungs[i]].back);
        copyTo(out);
        const Curve tip = back - out > 1 ? TipAt(rope, out, back) : Curve();
        const int between = std::min(static_cast<int>(tip.size()), back - out - 1);
        laid.tip = LastIndex(laid.points) + (between + 1) / 2;
        if (between < back - out - 1) {
            laid.points.insert(laid.points.end(), tip.begin(), tip.end());
            next = back;
        }
    }
    copyTo(Nearest(landmarks.drawnTo));
    return laid;
}

/// A closed curve that starts at another of its points.
Curve StartingAt(Curve curve, int index) {
    curve.pop_back();
    std::rotate(curve.begin(), curve.begin() + index, curve.end());
    curve.push_back(curve.front());
    return curve;
}

/// The rope that is not on its path yet waits in a straight line behind the start. A sling waits as a long bight.
Curve WithSlack(const Strand& rope, const Landmarks& landmarks, const Laid& laid) {
    const int drawnTo = Nearest(landmarks.drawnTo);
    const int slack = drawnTo - LastIndex(laid.points);
    const int before = rope.closed ? slack / 2 : slack;
    const Point behind = -TangentAt(rope.points, 0) * rope.radius;
    Curve curve;
    for (int i = before; i > 0; --i) curve.push_back(rope.points.front() + behind * i);
    curve.insert(curve.end(), laid.points.begin(), laid.points.end());
    if (!rope.closed) return curve;

    const int after = slack - before;
    for (int i = 1; i <= after; ++i) curve.push_back(laid.points.back() + behind * before * i / after);
    for (int i = drawnTo + 1; i <= LastIndex(rope.points); ++i) curve.push_back(rope.points[i] + behind * before);
    return StartingAt(curve, before + laid.tip);
}

/// The shapes that one rope takes as it is tied, each about `stride` beads on from the one before, and where its
/// working end is in each: the end, or the tip of the bight that leads.
struct Fed {
    std::vector<Curve> shapes;
    Curve leads;
    /// Whether the end is passing a part of the same rope that was laid before.
    std::vector<bool> passing;
    /// How far along its path the rope lies in each shape.
    std::vector<int> reached;
};

Fed ShapesOf(const Strand& rope, const Landmarks& landmarks, int stride) {
    // A short tail is laid before its bight sets out; a long one waits just past the base for the bight to arrive.
    const int shortTail = Nearest(18 / rope.radius);
    const int pastBase = Nearest(6 / rope.radius);
    const int drawnTo = Nearest(landmarks.drawnTo);
    Fed fed;
    std::vector<std::size_t> rungs(landmarks.bights.size());
    int toCome = drawnTo - Nearest(landmarks.laidTo);
    int shown = 0;
    const auto show = [&](int leastGrowth, bool tipLeads) {
        Laid laid = PathOf(rope, landmarks, rungs);
        laid.points.resize(laid.points.size() - toCome);
        if (LastIndex(laid.points) < shown + leastGrowth) return;
        shown = LastIndex(laid.points);
        const int lead = tipLeads ? std::min(laid.tip, shown) : shown;
        fed.leads.push_back(laid.points[lead]);
        fed.passing.push_back(PassesItself(laid.points, lead, rope.radius));
        fed.reached.push_back(shown);
        fed.shapes.push_back(WithSlack(rope, landmarks, laid));
    };
    const auto leadEnd = [&](int left) {
        for (; toCome > left; --toCome) show(stride, false);
    };
    for (const Bight& bight : landmarks.bights) {
        // Bights that the end has still to pass are no longer than their tips.
        const int out = Nearest(bight.front().out);
        const int back = Nearest(bight.front().back);
        if (out >= Nearest(landmarks.laidTo))
            toCome -= back - out - 1 - static_cast<int>(TipAt(rope, out, back).size());
    }
    toCome = std::max(toCome, 0);
    for (std::size_t i = 0; i < rungs.size(); ++i) {
        const int tail = LastIndex(PathOf(rope, landmarks, rungs).points) - Nearest(landmarks.bights[i].front().out);
        leadEnd(tail <= shortTail ? 0 : tail - pastBase);
        for (; rungs[i] + 1 < landmarks.bights[i].size(); ++rungs[i]) show(std::max(stride, 2), true);
    }
    leadEnd(0);
    return fed;
}

/// Ropes that are tied at the same time, and the shapes that each takes.
struct Act {
    std::map<std::size_t, Fed> ropes;
    std::size_t steps = 0;
    double seconds = 0;
    /// The rope fed in a step by the rope that takes longest.
    double stepLength = 0;
};

/// Splits the shapes of a rope that pauses: those before it reaches its mark, and those from there on.
std::pair<Fed, Fed> PausedAt(const Fed& fed, double mark) {
    const auto at = std::ranges::find_if(fed.reached, [&](int reached) { return reached >= mark; });
    const auto split = static_cast<std::size_t>(at - fed.reached.begin());
    const auto part = [&](std::size_t from, std::size_t to) {
        Fed piece;
        piece.shapes.assign(fed.shapes.begin() + from, fed.shapes.begin() + to);
        piece.leads.assign(fed.leads.begin() + from, fed.leads.begin() + to);
        piece.passing.assign(fed.passing.begin() + from, fed.passing.begin() + to);
        piece.reached.assign(fed.reached.begin() + from, fed.reached.begin() + to);
        return piece;
    };
    return {part(0, split), part(split, fed.shapes.size())};
}

/// Adds a rope's shapes to an act, ending with `last`.
void Enter(Act& act, std::size_t rope, Fed fed, const Curve& last, double radius, int stride) {
    const double way = static_cast<double>(fed.shapes.size()) * stride * radius;
    if (fed.shapes.size() >= act.steps) act.stepLength = stride * radius;
    act.steps = std::max(act.steps, fed.shapes.size());
    if (way > 0) act.seconds = std::max({act.seconds, way / Pace, LeastSecondsPerRope});
    fed.shapes.push_back(last);
    act.ropes[rope] = std::move(fed);
}

std::vector<Act> ActsOf(const Layout& layout) {
    const Ropes tied = JoinedAtTips(layout.ropes, layout);
    std::vector<Act> acts;
    // What the ropes that pause have still to do, all together once every rope has had its turn.
    Act rests;
    for (std::size_t i = 0; i < tied.size(); ++i) {
        if (acts.empty() || !layout.landmarks[i].together) acts.emplace_back();
        // Every bead has a key for every shape, so a long rope takes longer strides to keep the model small.
        const int stride = 1 + LastIndex(tied[i].points) / 500;
        Fed fed = ShapesOf(layout.ropes[i], layout.landmarks[i], stride);
        const std::optional<double> pause = layout.landmarks[i].pausedAt;
        if (pause && !fed.shapes.empty()) {
            auto [before, after] = PausedAt(fed, *pause);
            const Curve waiting = after.shapes.empty() ? tied[i].points : after.shapes.front();
            Enter(acts.back(), i, std::move(before), waiting, tied[i].radius, stride);
            Enter(rests, i, std::move(after), tied[i].points, tied[i].radius, stride);
        } else {
            Enter(acts.back(), i, std::move(fed), tied[i].points, tied[i].radius, stride);
        }
    }
    if (!rests.ropes.empty()) acts.push_back(std::move(rests));
    return acts;
}

const Curve& ShapeAt(const Fed& fed, std::size_t step) {
    return fed.shapes[std::min(step, fed.shapes.size() - 1)];
}

/// For each step of an act, whether some working end in it is passing through or round another part.
std::vector<bool> PassingIn(const Act& act, const Key& before, const std::vector<Prop>& props) {
    std::vector<bool> passing(act.steps);
    for (std::size_t step = 1; step <= act.steps; ++step) {
        for (const auto& [rope, fed] : act.ropes) {
            if (step > fed.leads.size()) continue;
            std::vector<const Strand*> others;
            for (std::size_t other = 0; other < before.ropes.size(); ++other) {
                if (other != rope) others.push_back(&before.ropes[other]);
            }
            // The other ropes of the act move with this one.
            std::vector<Strand> moving;
            moving.reserve(act.ropes.size());
            for (const auto& [other, otherFed] : act.ropes) {
                if (other == rope) continue;
                moving.push_back({ShapeAt(otherFed, step), before.ropes[other].radius});
                std::ranges::replace(others, &before.ropes[other], &moving.back());
            }
            const Point lead = fed.leads[step - 1];
            if (fed.passing[step - 1] || PassesOthers(lead, before.ropes[rope].radius, others, props)) {
                passing[step - 1] = true;
            }
        }
    }
    return passing;
}

}  // namespace

Tying Tie(const Layout& layout, const std::vector<Prop>& props) {
    const std::vector<Act> acts = ActsOf(layout);
    Key key{0, layout.ropes};
    double seconds = 0;
    std::set<std::size_t> placed;
    for (const Act& act : acts) {
        seconds += act.seconds;
        for (const auto& [rope, fed] : act.ropes) {
            if (placed.insert(rope).second) key.ropes[rope].points = fed.shapes.front();
        }
    }
    const double haste = std::max(1.0, std::sqrt(seconds / UnhurriedSeconds));

    Tying tying{{key}};
    for (const Act& act : acts) {
        const double start = key.seconds;
        const std::vector<bool> passing = PassingIn(act, key, props);
        const std::vector<Beat> beats =
            Paced(passing, act.stepLength, act.steps * act.stepLength * haste / std::max(act.seconds, 1e-9));
        std::ranges::copy(Passages(passing, beats, act.stepLength), std::back_inserter(tying.passages));
        for (std::size_t step = 1; step <= act.steps; ++step) {
            key.seconds = start + beats[step - 1].seconds;
            for (const auto& [rope, fed] : act.ropes) key.ropes[rope].points = ShapeAt(fed, step);
            tying.motion.push_back(key);
            if (beats[step - 1].hold <= 0) continue;
            key.seconds += beats[step - 1].hold;
            tying.motion.push_back(key);
        }
    }
    return tying;
}

Ropes JoinedAtTips(Ropes ropes, const Layout& layout) {
    for (std::size_t i = 0; i < ropes.size(); ++i) {
        const std::vector<Bight>& bights = layout.landmarks[i].bights;
        if (ropes[i].closed && !bights.empty()) {
            ropes[i].points = StartingAt(ropes[i].points, Nearest(bights.back().back().out));
        }
    }
    return ropes;
}

double TimeShare(double done) {
    // Steady speed, but for a ramp at either end that takes this share of the time.
    constexpr double Ramp = 0.08;
    constexpr double Speed = 1 / (1 - Ramp);
    if (done > 0.5) return 1 - TimeShare(1 - done);
    return done < Speed * Ramp / 2 ? std::sqrt(2 * Ramp * std::max(done, 0.0) / Speed) : done / Speed + Ramp / 2;
}

}  // namespace tovrel::rope
