#pragma once

#include <map>
#include <optional>
#include <variant>
#include <vector>

#include <QString>

#include "content/rope/curve.h"

// What a diagram says, before anything is worked out. content/DIAGRAMS.md describes the source form.

namespace tovrel::rope {

/// Something rigid that the rope is tied to.
struct Prop {
    enum class Look { Wood, Steel, Horn, Line };

    /// A carabiner's gate: the points of the strand from its hinge to its latch, which swing inwards about the hinge,
    /// round `axis`, while the rope is led in through it.
    struct Gate {
        std::vector<int> points;
        Point axis;
    };

    QString name;
    Look look = Look::Wood;
    Strand strand;
    std::optional<Gate> gate;
};

struct Waypoint {
    Point at;
    /// Its z is the author's, so crossings next to it need no lifting.
    bool hasDepth = false;
    /// On a wrap, the direction of the axis, along which the legs of a bight lie side by side.
    std::optional<Point> axis;
    QString mark;
};

/// A stretch of rope that is either single or the two legs of a bight.
struct Run {
    std::vector<Waypoint> waypoints;
    bool doubled = false;
    /// The radius to which the tip of a bight opens.
    double eye = 0;
};

/// Three marks that make a stretch of single rope travel as a bight.
struct Fold {
    QString base;
    QString tip;
    QString otherBase;
};

struct RopeSource {
    QString name;
    int line = 0;
    double radius = 0.5;
    /// Both ends are in view; otherwise the standing part is carried on out of the picture.
    bool isShort = false;
    bool sling = false;
    /// Tied at the same time as the rope before it.
    bool together = false;
    std::vector<Run> runs;
    /// For each crossing that the working end makes, whether it goes over.
    std::vector<bool> overs;
    int crossLine = 0;
    std::vector<Fold> folds;
    /// The mark up to which the rope lies ready when the clip starts.
    QString laidTo;
    /// The mark at which the rope waits while the ropes after it are tied.
    QString pausedAt;
};

/// The rope from one mark to another; often both are the same.
struct Stretch {
    QString from;
    QString to;
};

struct Grip {
    enum class Kind { Hold, Pull, Move };

    Kind kind = Kind::Hold;
    int line = 0;
    Stretch stretch;
    Point direction;
    double force = 1;
    std::optional<double> distance;
    Curve route;
};

/// A hand round the knot: it keeps the crossings within `reach` centred on `at`, and lets the rope run through.
struct Steady {
    Point at;
    double reach = 1000;
};

/// Rope that lies on this line stays on it, but may run along it.
struct Channel {
    Point from;
    Point to;
};

struct Stage {
    std::vector<Grip> grips;
    std::vector<Steady> steadies;
    std::vector<Channel> channels;
    /// The share of their length that the ropes lose.
    double shrink = 0;
    bool holdsEnds = false;
    /// The rope has hardly any spring, and keeps closer to where it is drawn.
    bool limp = false;
};

/// A rope, a prop, or the stretch of a rope between two marks, "A..B"; a leading minus turns it round.
using Piece = QString;

struct TypeClaim {
    QString type;
    /// The rings of a knot or link, each of pieces joined end to start.
    std::vector<std::vector<Piece>> rings;
    /// By mark, the ends that leave in another direction than to the front.
    std::map<QString, Point> exits;
};

struct TurnsClaim {
    Piece rope;
    QString around;
    int turns = 0;
    /// Written with a sign, the count also says which way the rope winds as it runs round the core as that runs:
    /// + as a right-handed screw, - as a left-handed one. Unsigned, either way will do.
    bool handed = false;
    /// By mark, the ends of the rope that leave in another direction than to the front.
    std::map<QString, Point> exits;
};

struct InsideClaim {
    QString mark;
    Stretch loop;
};

struct Claim {
    int line = 0;
    std::variant<TypeClaim, TurnsClaim, InsideClaim> what;
};

struct View {
    /// Degrees anticlockwise, for the whole clip.
    double roll = 0;
    /// Degrees about the upright and the level axis, reached as the knot tightens.
    double turn = 0;
    double tilt = 0;
    /// Opposite corners of what the last frame shows; empty to have them chosen.
    Curve frame;
};

struct Diagram {
    QString fileName;
    std::vector<Prop> props;
    std::vector<RopeSource> ropes;
    std::vector<Stage> stages;
    std::vector<Claim> claims;
    View view;
};

/// Throws DiagramError.
Diagram ReadDiagram(const QString& source, const QString& fileName);

}  // namespace tovrel::rope
