#include "content/rope/gate.h"

namespace tovrel::rope {
namespace {

constexpr double WidestAngle = 40 * Pi / 180;
/// How near, in summed radii, moving rope comes to where the gate is, shut or open, before the gate opens. Rope that
/// runs along it, as round an end clipped in already, stays clear and leaves it shut.
constexpr double Reach = 1.05;
/// Less than this, in rope diameters between keys, is lying still.
constexpr double Still = 0.01;
/// The seconds that a gate takes to swing open, or shut.
constexpr double Swing = 0.4;

/// Rodrigues' rotation of `point` about the line through `pivot` along the unit vector `axis`.
Point Turned(Point point, Point pivot, Point axis, double angle) {
    const Point arm = point - pivot;
    const Point turned =
        arm * std::cos(angle) + Cross(axis, arm) * std::sin(angle) + axis * (Dot(axis, arm) * (1 - std::cos(angle)));
    return pivot + turned;
}

/// Whether rope that moves between the keys comes near the gate, shut or open, or the sweep of its latch.
bool Near(const Ropes& before, const Ropes& now, const Strand& bar, const Curve& sweep) {
    for (std::size_t rope = 0; rope < now.size(); ++rope) {
        const double reach = (now[rope].radius + bar.radius) * Reach;
        for (std::size_t bead = 0; bead < now[rope].points.size(); ++bead) {
            const Point at = now[rope].points[bead];
            if (Distance(at, before[rope].points[bead]) < Still) continue;
            if (std::ranges::any_of(sweep, [&](Point gate) { return Distance(at, gate) < reach; })) return true;
        }
    }
    return false;
}

/// Open while the rope is near, easing open before and shut after, within the tying.
std::vector<double> Openings(const Prop& prop, const Motion& clip, double tiedAt) {
    const Prop::Gate& gate = *prop.gate;
    const Point hinge = prop.strand.points[gate.points.front()];
    Curve sweep;
    for (const int i : gate.points) {
        sweep.push_back(prop.strand.points[i]);
        sweep.push_back(Turned(prop.strand.points[i], hinge, gate.axis, WidestAngle));
    }
    for (int step = 1; step < 8; ++step) {
        sweep.push_back(Turned(prop.strand.points[gate.points.back()], hinge, gate.axis, WidestAngle * step / 8));
    }
    std::vector<double> nearAt;
    for (std::size_t i = 1; i < clip.size(); ++i) {
        if (clip[i].seconds < tiedAt && Near(clip[i - 1].ropes, clip[i].ropes, prop.strand, sweep)) {
            nearAt.push_back(clip[i].seconds);
        }
    }
    std::vector<double> openings;
    for (const Key& key : clip) {
        double opening = 0;
        for (const double seconds : nearAt) {
            opening = std::max(opening, 1 - std::abs(key.seconds - seconds) / Swing);
        }
        // It is shut again by the time the tying ends.
        opening = std::min(opening, std::max(0.0, (tiedAt - key.seconds) / Swing));
        openings.push_back(std::clamp(opening, 0.0, 1.0));
    }
    return openings;
}

}  // namespace

GateOpenings OpenGates(const std::vector<Prop>& props, const Motion& clip, double tiedAt) {
    GateOpenings openings(clip.size(), std::vector<double>(props.size()));
    for (std::size_t prop = 0; prop < props.size(); ++prop) {
        if (!props[prop].gate) continue;
        const std::vector<double> shares = Openings(props[prop], clip, tiedAt);
        for (std::size_t key = 0; key < clip.size(); ++key) openings[key][prop] = shares[key];
    }
    return openings;
}

double GateAngle(double opening) {
    return WidestAngle * opening;
}

std::pair<Prop, Prop> BodyAndGate(const Prop& bar, double opening) {
    const std::vector<int>& points = bar.gate->points;
    const Curve& all = bar.strand.points;
    const int count = static_cast<int>(all.size()) - 1;
    const int step = points[1] == (points[0] + 1) % count ? 1 : count - 1;
    Prop body{.name = bar.name, .look = bar.look, .strand = {{}, bar.strand.radius, false}};
    for (int at = points.back();; at = (at + step) % count) {
        body.strand.points.push_back(all[at]);
        if (at == points.front()) break;
    }
    Prop gate{.name = bar.name, .look = bar.look, .strand = {{}, bar.strand.radius, false}};
    const Point hinge = all[points.front()];
    for (const int at : points)
        gate.strand.points.push_back(Turned(all[at], hinge, bar.gate->axis, GateAngle(opening)));
    return {body, gate};
}

std::vector<Prop> SwungOpen(const std::vector<Prop>& props, const std::vector<double>& openings) {
    std::vector<Prop> swung;
    for (std::size_t i = 0; i < props.size(); ++i) {
        if (!props[i].gate || openings[i] <= 0) {
            swung.push_back(props[i]);
            continue;
        }
        auto [body, gate] = BodyAndGate(props[i], openings[i]);
        swung.push_back(std::move(body));
        swung.push_back(std::move(gate));
    }
    return swung;
}

}  // namespace tovrel::rope
