#include "content/rope/beads.h"
#include "content/rope/motion.h"

namespace tovrel::rope {
namespace {

// Lengths are in diameters and times in steps; a bead has unit mass.
constexpr double PullForce = 0.012;
constexpr double Stiffness = 0.4;
constexpr double Drag = 0.003;
/// Brings the rope to rest at the end of a stage.
constexpr double CalmingDrag = 0.02;
/// Rope runs along its path far more easily than it leaves it, so turns close where they are drawn.
constexpr double SidewaysDrag = 0.12;
constexpr double LimpStiffness = 0.06;
constexpr double LimpSidewaysDrag = 0.5;
constexpr double TopSpeed = 0.03;
constexpr double MoveSpeed = 0.008;
constexpr double Air = 0.09;
/// Pairs nearer than this to touching are watched, until some bead has moved half as far.
constexpr double Margin = 0.5;
constexpr int MostSteps = 14000;
constexpr int ShrinkSteps = 600;
/// A stage is over this many steps after its last grip has arrived. A pull that gains nothing for as long has too.
constexpr int RestSteps = 300;

double Farthest(const Curve& a, const Curve& b) {
    double most = 0;
    for (std::size_t i = 0; i < a.size(); ++i) most = std::max(most, Dot(a[i] - b[i], a[i] - b[i]));
    return std::sqrt(most);
}

/// A grip on its beads, which lay at `origins` when the stage began.
struct Hand {
    const Grip* grip;
    int first;
    Curve origins;
    /// For a move, the way of the middle bead in steps.
    Curve way;
    bool arrived = false;
    /// For a pull, how far it had come when it last gained ground, and at which step.
    double gained = 0;
    int gainedAt = 0;

    int Middle() const { return LastIndex(origins) / 2; }
};

/// One stage of tightening: position-based dynamics in small steps, without friction.
class Simulation {
public:
    Simulation(const Diagram& diagram, const Layout& layout, const Stage& stage, const Ropes& ropes)
        : stage_(stage), beads_(layout.ropes, diagram.props), velocities_(beads_.RopeBeadCount()) {
        for (int rope = 0; rope < static_cast<int>(ropes.size()); ++rope) {
            std::ranges::copy(ropes[rope].points, beads_.positions.begin() + beads_.Of(rope, 0));
            ends_.push_back({beads_.Of(rope, 0), beads_.Of(rope, LastIndex(ropes[rope].points))});
            if (stage.holdsEnds) beads_.mobility[ends_.back().first] = beads_.mobility[ends_.back().second] = 0;
        }
        for (const Grip& grip : stage.grips) {
            const auto [from, to] = FindStretch(diagram, layout, grip.stretch, grip.line);
            const int first = beads_.Of(from.rope, from.index);
            const auto origins = beads_.positions.begin() + first;
            TakeHold({&grip, first, Curve(origins, origins + to.index - from.index + 1)});
        }
    }

    /// The ropes each time that they have moved a little. `length` is the share of their first length that they have.
    std::vector<Ropes> Run(double length) {
        std::vector<Ropes> shapes{beads_.ToRopes()};
        Curve recorded = beads_.positions;
        for (int step = 0, lastStep = MostSteps; step < lastStep; ++step) {
            Step(step, length * (1 - stage_.shrink * Eased(static_cast<double>(step) / ShrinkSteps)));
            if (step % 4 != 0) continue;
            if (Farthest(watchedAt_, beads_.positions) > Margin * 0.4) Watch();
            if (Farthest(recorded, beads_.positions) > 0.1) {
                recorded = beads_.positions;
                shapes.push_back(beads_.ToRopes());
            }
            if (step < ShrinkSteps && stage_.shrink > 0) continue;
            if (drag_ == Drag && HaveArrived()) {
                drag_ = CalmingDrag;
                lastStep = step + RestSteps;
            }
        }
        shapes.push_back(beads_.ToRopes());
        return shapes;
    }

private:
    void TakeHold(Hand hand) {
        if (hand.grip->kind == Grip::Kind::Hold) return Fix(hand);
        if (hand.grip->kind == Grip::Kind::Move) {
            Curve route = hand.grip->route;
            route.insert(route.begin(), hand.origins[hand.Middle()]);
            hand.way = Resampled(Spline(route), MoveSpeed).points;
        }
        hands_.push_back(hand);
    }

    void Fix(const Hand& hand) { std::fill_n(beads_.mobility.begin() + hand.first, hand.origins.size(), 0); }

    bool HaveArrived() const { return std::ranges::all_of(hands_, &Hand::arrived); }

    void Watch() {
        pairs_ = beads_.NearPairs(Margin);
        watchedAt_ = beads_.positions;
        std::vector<bool> touching(beads_.positions.size());
        for (const Pair pair : pairs_) touching[pair.first] = touching[pair.second] = true;
        touching_.clear();
        for (int i = 0; i < beads_.RopeBeadCount(); ++i) {
            if (touching[i]) touching_.push_back(i);
        }
    }

    void Step(int step, double length) {
        if (step == 0) Watch();
        for (Hand& hand : hands_) hand.grip->kind == Grip::Kind::Pull ? Pull(hand, step) : Move(hand, step);
        for (const Steady& steady : stage_.steadies) Centre(steady);
        before_.assign(beads_.positions.begin(), beads_.positions.begin() + beads_.RopeBeadCount());
        for (std::size_t i = 0; i < before_.size(); ++i) {
            beads_.positions[i] += Limited(velocities_[i], TopSpeed) * beads_.mobility[i];
        }
        for (const Channel& channel : stage_.channels) Align(channel);
        beads_.Unbend(stage_.limp ? LimpStiffness : Stiffness);
        beads_.KeepLengths(length);
        // Always taking the contacts in one order would make a knot creep.
        std::ranges::reverse(pairs_);
        beads_.Separate(pairs_, Air);
        beads_.KeepLengths(length);
        for (const Pair ends : ends_) {
            for (int i = ends.first; i <= ends.second; ++i) {
                const Point chord =
                    beads_.positions[std::min(i + 1, ends.second)] - beads_.positions[std::max(i - 1, ends.first)];
                const Point moved = beads_.positions[i] - before_[i];
                const Point lengthwise = chord * (Dot(moved, chord) / (Dot(chord, chord) + 1e-12));
                velocities_[i] = Mix(moved, lengthwise, stage_.limp ? LimpSidewaysDrag : SidewaysDrag) * (1 - drag_);
            }
        }
    }

    void Pull(Hand& hand, int step) {
        const Grip& grip = *hand.grip;
        const Point moved = beads_.positions[hand.first + hand.Middle()] - hand.origins[hand.Middle()];
        if (grip.distance && Dot(moved, grip.direction) >= *grip.distance) {
            hand.arrived = true;
            return Fix(hand);
        }
        if (Dot(moved, grip.direction) > hand.gained + 0.1) {
            hand.gained = Dot(moved, grip.direction);
            hand.gainedAt = step;
        }
        hand.arrived = step - hand.gainedAt > RestSteps;
        const Point force = grip.direction * (PullForce * grip.force / static_cast<double>(hand.origins.size()));
        for (int i = 0; i <= LastIndex(hand.origins); ++i) velocities_[hand.first + i] += force;
    }

    /// Leads the beads on a spring, which gives way rather than drag them through another strand.
    void Move(Hand& hand, int step) {
        hand.arrived = step >= LastIndex(hand.way);
        const Point shift = hand.way[std::min(step, LastIndex(hand.way))] - hand.way.front();
        const double most = 2 * PullForce * hand.grip->force / static_cast<double>(hand.origins.size());
        for (int i = 0; i <= LastIndex(hand.origins); ++i) {
            const Point lag = hand.origins[i] + shift - beads_.positions[hand.first + i];
            velocities_[hand.first + i] += Limited(lag * 0.05, most);
        }
    }

    void Centre(const Steady& steady) {
        // Aiming at where the knot is heading keeps it from swinging.
        constexpr double LookAhead = 40;
        const auto reaches = [&](int bead) { return Distance(beads_.positions[bead], steady.at) < steady.reach; };
        Point sum;
        int count = 0;
        for (const int bead : touching_) {
            if (!reaches(bead)) continue;
            sum += beads_.positions[bead] + velocities_[bead] * LookAhead;
            ++count;
        }
        if (count == 0) return;
        const Point force = Limited((steady.at - sum / count) * (2 * PullForce), 4 * PullForce) / count;
        for (const int bead : touching_) {
            if (reaches(bead)) velocities_[bead] += force;
        }
    }

    void Align(const Channel& channel) {
        constexpr double Width = 0.5;
        constexpr double Firmness = 0.1;
        const Point along = channel.to - channel.from;
        for (int i = 0; i < beads_.RopeBeadCount(); ++i) {
            Point& bead = beads_.positions[i];
            const double share = Dot(bead - channel.from, along) / Dot(along, along);
            const Point off = channel.from + along * share - bead;
            if (share >= 0 && share <= 1 && Dot(off, off) < Width * Width)
                bead += off * (Firmness * beads_.mobility[i]);
        }
    }

    const Stage& stage_;
    Beads beads_;
    Curve velocities_;
    Curve before_;
    double drag_ = Drag;
    /// The first and last bead of each rope.
    std::vector<Pair> ends_;
    std::vector<Hand> hands_;
    std::vector<Pair> pairs_;
    Curve watchedAt_;
    std::vector<int> touching_;
};

/// How far the beads move from one shape to another, as the root of the mean square.
double Travel(const Ropes& from, const Ropes& to) {
    double sum = 0;
    double count = 0;
    for (std::size_t rope = 0; rope < from.size(); ++rope) {
        for (std::size_t i = 0; i < from[rope].points.size(); ++i, ++count) {
            const Point move = to[rope].points[i] - from[rope].points[i];
            sum += Dot(move, move);
        }
    }
    return std::sqrt(sum / count);
}

/// Whether blending keys `first` and `last` would put any bead visibly off its way between them.
bool Strays(const Motion& keys, std::size_t first, std::size_t last) {
    constexpr double Visible = 0.06;
    for (std::size_t key = first + 1; key < last; ++key) {
        const double share = (keys[key].seconds - keys[first].seconds) / (keys[last].seconds - keys[first].seconds);
        for (std::size_t rope = 0; rope < keys[key].ropes.size(); ++rope) {
            const Curve& points = keys[key].ropes[rope].points;
            for (std::size_t i = 0; i < points.size(); ++i) {
                const Point blended = Mix(keys[first].ropes[rope].points[i], keys[last].ropes[rope].points[i], share);
                if (Distance(blended, points[i]) > Visible) return true;
            }
        }
    }
    return false;
}

/// Adds a stage's shapes to `motion`, timed so that the rope moves evenly however long it took to simulate.
void Append(Motion& motion, const std::vector<Ropes>& shapes) {
    constexpr double Pause = 0.25;
    std::vector<double> travelled{0};
    for (std::size_t i = 1; i < shapes.size(); ++i) {
        travelled.push_back(travelled.back() + Travel(shapes[i - 1], shapes[i]) + 1e-3);
    }
    const double start = motion.back().seconds + Pause;
    const double seconds = std::clamp(travelled.back() / 5, 1.0, 2.5);
    Motion keys;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        keys.push_back({start + seconds * TimeShare(travelled[i] / travelled.back()), shapes[i]});
    }
    motion.push_back(keys.front());
    for (std::size_t kept = 0, i = 1; i < keys.size(); ++i) {
        if (i + 1 < keys.size() && !Strays(keys, kept, i + 1)) continue;
        motion.push_back(keys[i]);
        kept = i;
    }
}

}  // namespace

Motion Tighten(const Diagram& diagram, const Layout& layout) {
    Motion motion{{0, layout.ropes}};
    double length = 1;
    for (const Stage& stage : diagram.stages) {
        Append(motion, Simulation(diagram, layout, stage, motion.back().ropes).Run(length));
        length *= 1 - stage.shrink;
    }
    return motion;
}

}  // namespace tovrel::rope
