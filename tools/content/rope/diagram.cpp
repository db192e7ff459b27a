/*
 * Turns the source text of a diagram into a Diagram, one statement per line. ReadDiagram wraps
 * each line in a Statement, and ReadStatement picks a reader by the first word, which takes the
 * remaining words from left to right. What carries over between lines is the Diagram itself: rope
 * readers add to the last rope, path readers to its last run, and grips and the like to the last
 * stage, so the order of lines matters. CheckComplete then tests what can be judged only once all
 * lines are read.
 */
#include "content/rope/diagram.h"

#include "content/rope/diagram_error.h"
#include "content/rope/props.h"
#include "content/rope/statement.h"

namespace tovrel::rope {
namespace {

RopeSource& CurrentRope(Diagram& diagram, const Statement& statement) {
    // Fail must not return, as back() needs a rope. The reference holds only until another rope is
    // pushed.
    if (diagram.ropes.empty()) statement.Fail("this belongs after a \"rope\" line");
    return diagram.ropes.back();
}

Stage& CurrentStage(Diagram& diagram, const Statement& statement) {
    if (diagram.stages.empty()) statement.Fail("this belongs after a \"tighten\" line");
    return diagram.stages.back();
}

void ReadRope(Diagram& diagram, Statement& statement) {
    // A rope starts with one empty single run, so that a path has somewhere to go before the first
    // bight.
    RopeSource rope{.name = statement.Word("a name"), .line = statement.Line(), .runs = {Run{}}};
    rope.crossLine = rope.line;
    if (statement.Peek() == "thickness") rope.radius = statement.Labelled("thickness", 0.5, 3) / 2;
    // These options are tried once each, in this order; one out of turn is left over and refused
    // at the end of ReadStatement.
    rope.isShort = statement.Takes("short");
    rope.sling = statement.Takes("sling");
    rope.together = statement.Takes("together");
    diagram.ropes.push_back(rope);
}

/// Positions and marks up to the end of the line.
void ReadPath(Diagram& diagram, Statement& statement) {
    std::vector<Waypoint>& waypoints = CurrentRope(diagram, statement).runs.back().waypoints;
    while (!statement.AtEnd()) {
        if (statement.Peek().startsWith('@')) {
            if (waypoints.empty()) statement.Fail("a mark follows the position that it names");
            waypoints.back().mark = statement.Word("a mark").mid(1);
            continue;
        }
        // The commas must be counted before Position takes the word: "3,4,1" brings its own depth,
        // "3,4" does not.
        const bool hasDepth = statement.Peek().count(',') == 2;
        const Point at = statement.Position();
        // Only the position just before is compared, so a path may come back to an earlier spot.
        if (!waypoints.empty() && Distance(waypoints.back().at, at) < 0.1) statement.Fail("a position is repeated");
        waypoints.push_back({at, hasDepth});
    }
}

void ReadWrap(Diagram& diagram, Statement& statement) {
    constexpr int PointsPerTurn = 8;
    std::vector<Waypoint>& waypoints = CurrentRope(diagram, statement).runs.back().waypoints;
    if (waypoints.empty()) statement.Fail("a wrap needs a position before it, to tell which side it comes from");
    const bool over = statement.IsOver();
    const Point from = statement.Position();
    const Point to = statement.Position();
    const double radius = statement.Labelled("radius", 0.5, 30);
    const double turns = statement.Labelled("turns", 0.25, 40);

    const Point axis = Unit(to - from);
    // This lies in the page, square to the axis. An axis pointing straight along Front would leave
    // no such direction.
    const Point side = Unit(Cross(Front, axis));
    if (Length(side) < 0.5) statement.Fail("the axis of a wrap needs two positions that lie apart on the page");
    const Point first = SquareTo(axis, over ? Front : -Front);
    // The first quarter turn leads away from the side on which the rope arrives, so it passes
    // across the core instead of turning back.
    const Point onwards = Dot(waypoints.back().at - from, side) > 0 ? -side : side;
    // Rounding up keeps the steps at an eighth of a turn or less: 1.3 turns take 11 steps.
    const int count = static_cast<int>(std::ceil(turns * PointsPerTurn));
    const Curve circle = Arc({}, first * radius, onwards * radius, turns, count);
    for (int i = 0; i <= count; ++i) {
        // The circle lies round the origin; adding a point that slides from one end of the axis to
        // the other makes it a helix.
        waypoints.push_back({Mix(from, to, static_cast<double>(i) / count) + circle[i], true, axis});
    }
    // The line may go on with marks and positions; a mark straight after the wrap names its last
    // point.
    ReadPath(diagram, statement);
}

void ReadRun(Diagram& diagram, Statement& statement, bool doubled) {
    std::vector<Run>& runs = CurrentRope(diagram, statement).runs;
    // Runs alternate from the single one that the rope starts with, so each bight has a single run
    // before it, which the drawing of its legs relies on.
    if (runs.back().doubled == doubled) statement.Fail("\"bight\" and \"tail\" take turns, starting with \"bight\"");
    runs.push_back({.doubled = doubled});
    if (doubled && statement.Peek() == "eye") runs.back().eye = statement.Labelled("eye", 0.5, 20);
    ReadPath(diagram, statement);
}

void ReadCross(Diagram& diagram, Statement& statement) {
    RopeSource& rope = CurrentRope(diagram, statement);
    // Several of these lines add to one list, and the last one's number is kept. Draw hands the
    // words out in order, one per crossing along the rope.
    rope.crossLine = statement.Line();
    while (!statement.AtEnd()) rope.overs.push_back(statement.IsOver());
}

void ReadFold(Diagram& diagram, Statement& statement) {
    // Braces fix the order of evaluation from left to right, so the marks are read as base, tip
    // and other base.
    CurrentRope(diagram, statement)
        .folds.push_back({statement.Word("a mark"), statement.Word("a mark"), statement.Word("a mark")});
}

void ReadGrip(Diagram& diagram, Statement& statement, Grip::Kind kind) {
    Stage& stage = CurrentStage(diagram, statement);
    do {
        Grip grip{kind, statement.Line(), statement.Marks()};
        if (kind == Grip::Kind::Pull) {
            grip.direction = statement.Direction();
            if (statement.Takes("by")) grip.distance = statement.Number("a distance", 0, 200);
        } else if (kind == Grip::Kind::Move) {
            // At least one position is required; the route ends at the first word without a comma,
            // such as "force".
            do grip.route.push_back(statement.Position());
            while (statement.Peek().contains(','));
        }
        // The force belongs to this grip alone: on a line that holds several stretches, the next
        // one starts again from the default.
        if (statement.Takes("force")) grip.force = statement.Number("a force", 0.01, 4);
        stage.grips.push_back(grip);
    } while (kind == Grip::Kind::Hold && !statement.AtEnd());
}

void ReadSteady(Diagram& diagram, Statement& statement) {
    Steady steady{statement.Position()};
    if (statement.Takes("within")) steady.reach = statement.Number("a distance", 1, 200);
    CurrentStage(diagram, statement).steadies.push_back(steady);
}

void ReadChannel(Diagram& diagram, Statement& statement) {
    CurrentStage(diagram, statement).channels.push_back({statement.Position(), statement.Position()});
}

double Percentage(Statement& statement) {
    return statement.Number("a percentage", 0, 25) / 100;
}

/// "with END DIRECTION", as often as the claim has them.
std::map<QString, Point> ReadExits(Statement& statement) {
    std::map<QString, Point> exits;
    while (statement.Takes("with")) {
        // The end is read in its own statement because an assignment evaluates its right side
        // first, which would take the direction before the name.
        const QString end = statement.Word("an end");
        exits[end] = statement.Direction();
    }
    return exits;
}

TypeClaim ReadTypeClaim(Statement& statement) {
    TypeClaim claim{statement.Word("a knot type"), {{}}};
    do {
        // A slash opens another ring: "red blue / green" gives one ring of two pieces and one of a
        // single piece.
        if (statement.Takes("/")) claim.rings.emplace_back();
        claim.rings.back().push_back(statement.Word("a rope"));
    } while (!statement.AtEnd() && statement.Peek() != "with");
    claim.exits = ReadExits(statement);
    return claim;
}

void ReadClaim(Diagram& diagram, Statement& statement) {
    Claim& claim = diagram.claims.emplace_back(Claim{statement.Line()});
    if (statement.Takes("type")) {
        claim.what = ReadTypeClaim(statement);
    } else if (statement.Takes("turns")) {
        // The sign must be seen before Number takes the word. "+2" asks for a right-handed
        // winding, while "2" accepts either; a negative count is possible only with a sign.
        const bool handed = statement.Peek().startsWith('+') || statement.Peek().startsWith('-');
        const int turns = static_cast<int>(statement.Number("a count", handed ? -100 : 0, 100));
        TurnsClaim turnsClaim{statement.Word("a rope"), statement.Word("a prop or rope"), turns, handed};
        turnsClaim.exits = ReadExits(statement);
        claim.what = turnsClaim;
    } else if (statement.Takes("inside")) {
        claim.what = InsideClaim{statement.Word("a mark"), statement.Marks()};
    } else {
        statement.Fail("expected type, turns or inside");
    }
}

void ReadView(Diagram& diagram, Statement& statement) {
    View& view = diagram.view;
    // An option that is not given keeps its value, so a later line can add to an earlier one.
    if (statement.Takes("roll")) view.roll = statement.Number("an angle", -180, 180);
    if (statement.Takes("turn")) view.turn = statement.Number("an angle", -180, 180);
    if (statement.Takes("tilt")) view.tilt = statement.Number("an angle", -180, 180);
    if (statement.Takes("frame")) view.frame = {statement.Position(), statement.Position()};
}

void ReadStatement(Diagram& diagram, Statement& statement) {
    // The table is built once, on the first call. Its values are plain function pointers, so the
    // lambdas cannot capture anything.
    static const std::map<QString, void (*)(Diagram&, Statement&)> readers{
        {"rope", ReadRope},
        {"path", ReadPath},
        {"wrap", ReadWrap},
        {"bight", [](Diagram& d, Statement& s) { ReadRun(d, s, true); }},
        {"tail", [](Diagram& d, Statement& s) { ReadRun(d, s, false); }},
        {"cross", ReadCross},
        {"fold", ReadFold},
        {"laid", [](Diagram& d, Statement& s) { CurrentRope(d, s).laidTo = s.Word("a mark"); }},
        {"pause", [](Diagram& d, Statement& s) { CurrentRope(d, s).pausedAt = s.Word("a mark"); }},
        {"tighten", [](Diagram& d, Statement& s) { d.stages.push_back({.limp = s.Takes("limp")}); }},
        {"settle", [](Diagram& d, Statement& s) { d.stages.push_back({.shrink = Percentage(s), .holdsEnds = true}); }},
        {"hold", [](Diagram& d, Statement& s) { ReadGrip(d, s, Grip::Kind::Hold); }},
        {"pull", [](Diagram& d, Statement& s) { ReadGrip(d, s, Grip::Kind::Pull); }},
        {"move", [](Diagram& d, Statement& s) { ReadGrip(d, s, Grip::Kind::Move); }},
        {"steady", ReadSteady},
        {"channel", ReadChannel},
        {"shrink", [](Diagram& d, Statement& s) { CurrentStage(d, s).shrink = Percentage(s); }},
        {"prove", ReadClaim},
        {"view", ReadView}};
    const QString keyword = statement.Word("a statement");
    if (readers.contains(keyword)) {
        readers.at(keyword)(diagram, statement);
    } else {
        // A keyword outside the table may name a prop, which can consist of several parts; no
        // parts means that it is unknown.
        const std::vector<Prop> parts = ReadProp(keyword, statement);
        if (parts.empty()) statement.Fail(QString("unknown statement \"%1\"").arg(keyword));
        diagram.props.insert(diagram.props.end(), parts.begin(), parts.end());
    }
    if (!statement.AtEnd()) statement.Fail(QString("unexpected \"%1\"").arg(statement.Peek()));
}

void CheckComplete(const Diagram& diagram, int lastLine) {
    if (diagram.ropes.empty()) throw DiagramError(diagram.fileName, lastLine, "there is no rope");
    for (const RopeSource& rope : diagram.ropes) {
        for (const Run& run : rope.runs) {
            // A single run borrows a waypoint from the bight next to it.
            const std::size_t least = run.doubled || rope.runs.size() == 1 ? 2 : 1;
            // Two positions give a bight its heading, which Heading takes from the first two
            // waypoints.
            if (run.waypoints.size() < least) {
                throw DiagramError(diagram.fileName, rope.line, "a path, bight or tail has too few positions");
            }
        }
        // The legs are placed using the runs on both sides of a bight, so it cannot come last.
        if (rope.runs.back().doubled) throw DiagramError(diagram.fileName, rope.line, "a bight needs a tail after it");
    }
}

}  // namespace

Diagram ReadDiagram(const QString& source, const QString& fileName) {
    Diagram diagram{fileName};
    int line = 0;
    // Splitting keeps empty lines, so the count, which starts at 1, matches the source even though
    // blank lines are skipped.
    for (const QString& text : source.split('\n')) {
        Statement statement(text, fileName, ++line);
        if (!statement.AtEnd()) ReadStatement(diagram, statement);
    }
    CheckComplete(diagram, line);
    return diagram;
}

}  // namespace tovrel::rope
