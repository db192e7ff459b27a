#include "content/rope/pacing.h"

#include <numeric>

#include "content/rope/motion.h"

namespace tovrel::rope {
namespace {

/// Strands whose surfaces come this near the end are being passed: crossings lie 0.4 apart, strands laid side by side
/// 0.1, and a turn round a spar 0.1 to 0.3 off it.
constexpr double Reach = 0.6;
/// The stretch behind the end that is the end itself, in diameters.
constexpr double OwnStretch = 3;
/// Diameters a second while the end passes a part.
constexpr double PassingPace = 4;
/// The end slows down and speeds up again over this many diameters on either side of a passage.
constexpr double Easing = 1;
/// A long passage, such as turns round a spar or a strand followed round, goes slowly only where it starts and ends.
constexpr double SlowStretch = 4;
/// Passages nearer to each other than this, in diameters, are one: a tuck over one strand and under the next.
constexpr double Apart = 2.5;
/// However many parts the end passes, slowing down adds at most this share to the time that the act would take.
constexpr double MostSlowing = 0.7;
/// The moment that the clip holds after each passage.
constexpr double HoldSeconds = 0.45;

double DistanceToSegment(Point at, Point from, Point to) {
    const Point along = to - from;
    const double share = std::clamp(Dot(at - from, along) / std::max(Dot(along, along), 1e-12), 0.0, 1.0);
    return Distance(at, from + along * share);
}

bool Passes(Point lead, const Curve& strand, double within) {
    if (strand.size() == 1) return Distance(lead, strand.front()) < within;
    for (int i = 0; i < LastIndex(strand); ++i) {
        if (DistanceToSegment(lead, strand[i], strand[i + 1]) < within) return true;
    }
    return false;
}

int StepsFor(double diameters, double stepLength) {
    return std::max(0, static_cast<int>(std::lround(diameters / stepLength)));
}

/// The first and last step of each passage.
std::vector<std::pair<int, int>> Runs(const std::vector<bool>& passing, double stepLength) {
    const int apart = StepsFor(Apart, stepLength);
    std::vector<std::pair<int, int>> runs;
    for (int step = 0; step < static_cast<int>(passing.size()); ++step) {
        if (!passing[step]) continue;
        if (!runs.empty() && step - runs.back().second <= apart) {
            runs.back().second = step;
        } else {
            runs.emplace_back(step, step);
        }
    }
    return runs;
}

}  // namespace

bool PassesItself(const Curve& laid, int lead, double radius) {
    // Beads lie a radius apart.
    const int skipped = static_cast<int>(std::ceil(OwnStretch / radius));
    const double within = 2 * radius + Reach;
    for (int i = 0; i + skipped < lead; ++i) {
        if (Distance(laid[lead], laid[i]) < within) return true;
    }
    return false;
}

bool PassesOthers(Point lead, double radius, const std::vector<const Strand*>& others, const std::vector<Prop>& props) {
    for (const Strand* other : others) {
        if (Passes(lead, other->points, other->radius + radius + Reach)) return true;
    }
    return std::ranges::any_of(
        props, [&](const Prop& prop) { return Passes(lead, prop.strand.points, prop.strand.radius + radius + Reach); });
}

std::vector<Beat> Paced(const std::vector<bool>& passing, double stepLength, double pace) {
    const int steps = static_cast<int>(passing.size());
    const int easing = StepsFor(Easing, stepLength);
    const int slowSteps = StepsFor(SlowStretch, stepLength);
    const double even = stepLength / pace;
    const double slow = stepLength / std::min(pace, PassingPace);
    const std::vector<std::pair<int, int>> runs = Runs(passing, stepLength);
    std::vector<double> slowness(steps, 0);
    for (const auto& [first, last] : runs) {
        for (int step = std::max(first - easing, 0); step <= std::min(last + easing, steps - 1); ++step) {
            // Negative inside the passage: how far the step is from its nearer end.
            const int outside = std::max(first - step, step - last);
            const int away = outside > 0 ? outside : std::max(-outside - slowSteps, 0);
            slowness[step] = std::max(slowness[step], 1 - static_cast<double>(away) / (easing + 1));
        }
    }
    // A knot of many turns would otherwise take far longer than one of a few tucks.
    const double slowing = (slow - even) * std::accumulate(slowness.begin(), slowness.end(), 0.0);
    const double kept = slowing > 0 ? std::min(1.0, MostSlowing * even * steps / slowing) : 1;
    std::vector<double> reached{0};
    for (int step = 0; step < steps; ++step) {
        reached.push_back(reached.back() + std::lerp(even, slow, slowness[step] * kept));
    }

    // The steady pace starts and ends gently, as it always has.
    std::vector<Beat> beats;
    double held = 0;
    std::size_t run = 0;
    for (int step = 0; step < steps; ++step) {
        beats.push_back({held + reached.back() * TimeShare(reached[step + 1] / reached.back())});
        for (; run < runs.size() && runs[run].second < step; ++run) {
        }
        if (run < runs.size() && runs[run].second == step && step + 1 < steps) {
            beats.back().hold = HoldSeconds;
            held += HoldSeconds;
        }
    }
    return beats;
}

std::vector<double> Passages(const std::vector<bool>& passing, const std::vector<Beat>& beats, double stepLength) {
    std::vector<double> seconds;
    for (const auto& [first, last] : Runs(passing, stepLength)) {
        const double entered = first == 0 ? 0 : beats[first - 1].seconds + beats[first - 1].hold;
        seconds.push_back(beats[last].seconds - entered);
    }
    return seconds;
}

}  // namespace tovrel::rope
