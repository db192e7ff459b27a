/*
 * Checks the claims made in a diagram against a shape of its ropes, and checks that a clip keeps
 * ropes and props apart. An Examiner cuts the named pieces out of the ropes, closes them into
 * rings far outside the knot, and compares the rings' knot type or linking number with the claim.
 * It also remembers which ropes such claims have named, so ropes left out can be reported only
 * after all claims have run. Clearance is measured on its own, at the keys of the clip and
 * half-way between them.
 */
#include "content/rope/proofs.h"

#include <set>

#include "content/rope/beads.h"
#include "content/rope/diagram_error.h"
#include "content/rope/topology.h"

namespace tovrel::rope {
namespace {

/// Well outside any diagram.
constexpr double Far = 600;

// Works on a copy of `from`, whose radii and closed flags the result keeps. `to` must have at
// least as many ropes, and beads in each.
Ropes HalfWay(Ropes from, const Ropes& to) {
    for (std::size_t rope = 0; rope < from.size(); ++rope) {
        Curve& points = from[rope].points;
        for (std::size_t i = 0; i < points.size(); ++i) points[i] = Mix(points[i], to[rope].points[i], 0.5);
    }
    return from;
}

/// A rope, or a stretch of one, and the directions in which its two ends leave the knot.
struct Piece {
    Curve points;
    Point startExit = Front;
    Point endExit = Front;
    // Set when the points already form a ring, which then needs no closing line.
    bool closed = false;
};

/// The pieces joined end to start in a ring. Each join lies farther out than the one before, and the joins of ring
/// `depth` beyond all those of the rings before it, so that no closing line runs into another.
Curve Joined(const std::vector<Piece>& pieces, int depth = 0) {
    constexpr int MostJoins = 8;
    if (pieces.size() == 1 && pieces.front().closed) return pieces.front().points;
    Curve ring;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const Piece& next = pieces[(i + 1) % pieces.size()];
        // In ring 0 the first two joins reach out 600 and 1200; the first join of ring 1 reaches
        // 600 * (8 + 0 + 1) = 5400.
        const double far = Far * static_cast<double>(depth * MostJoins + static_cast<int>(i % MostJoins) + 1);
        ring.insert(ring.end(), piece.points.begin(), piece.points.end());
        ring.push_back(piece.points.back() + piece.endExit * far);
        // When two unit exits are more than 120 degrees apart, a straight line between the far
        // points could run back through the knot. A corner far out to the side leads it round.
        if (Dot(piece.endExit, next.startExit) < -0.5) ring.push_back(SquareTo(piece.endExit, {0.8, 0.5, 0.3}) * far);
        ring.push_back(next.points.front() + next.startExit * far);
    }
    // The first point is repeated at the end, which closes the ring. A single open piece is its
    // own successor, so its end has by now been led back to its start.
    ring.push_back(ring.front());
    return ring;
}

/// The fingerprints of a link with its rings run either way; the first ring keeps its way, as turning all round
/// changes nothing.
std::vector<Fingerprint> EitherWay(std::vector<Curve> rings) {
    std::vector<Fingerprint> fingerprints;
    // Every ring but the first doubles the number of ways, so three rings give four; at least one
    // ring is needed. Bit 0 of `way` turns ring 1 and bit 1 turns ring 2, so way 2 turns ring 2
    // alone.
    const unsigned ways = 1U << (rings.size() - 1);
    for (unsigned way = 0; way < ways; ++way) {
        std::vector<Curve> turned = rings;
        for (std::size_t ring = 1; ring < rings.size(); ++ring) {
            if ((way >> (ring - 1)) & 1U) std::ranges::reverse(turned[ring]);
        }
        // Way 0 turns nothing, so the first fingerprint is that of the rings as given. The type
        // claim falls back on it in its message.
        fingerprints.push_back(FingerprintOf(turned));
    }
    return fingerprints;
}

/// Tests claims on one shape of the ropes.
class Examiner {
public:
    Examiner(const Diagram& diagram, const Layout& layout, const Ropes& ropes)
        : diagram_(diagram), layout_(layout), ropes_(ropes) {}

    Verdict Examine(const Claim& claim) {
        // Must be set before the test runs, since failures and mark lookups report this line.
        line_ = claim.line;
        return std::visit([this](const auto& what) { return Test(what); }, claim.what);
    }

    // True once PieceOf has taken the rope or a stretch of it. Rope beads looked up for an inside
    // claim do not count.
    bool HasExamined(int rope) const { return examined_.contains(rope); }

private:
    int RopeNamed(const QString& name) {
        const auto rope = std::ranges::find(diagram_.ropes, name, &RopeSource::name);
        if (rope == diagram_.ropes.end()) Fail(QString("there is no rope or prop \"%1\"").arg(name));
        // insert returns the place of the index whether it is new or already there, so naming a
        // rope twice does no harm.
        return *examined_.insert(static_cast<int>(rope - diagram_.ropes.begin())).first;
    }

    /// A whole rope or prop, or a stretch between two marks, with its ends sent where the claim says.
    Piece PieceOf(const QString& name, const std::map<QString, Point>& exits = {}, Point away = Front) {
        // A leading minus runs the piece backwards, which changes the sign of its linking number.
        const bool turned = name.startsWith('-');
        const QString unturned = name.mid(turned ? 1 : 0);
        // Props are searched first, so a prop hides a rope of the same name. Of several parts
        // under one name, the first is taken.
        if (const auto prop = std::ranges::find(diagram_.props, unturned, &Prop::name); prop != diagram_.props.end()) {
            // A prop is closed behind, out of the way of the ropes.
            Piece piece{prop->strand.points, -Front, -Front, prop->strand.closed};
            // Both ends of a prop leave the same way, so there are no exits to swap here, unlike
            // for a rope below.
            if (turned) std::ranges::reverse(piece.points);
            return piece;
        }
        int rope = 0;
        int from = 0;
        int to = 0;
        if (unturned.contains("..")) {
            const auto [first, last] =
                FindStretch(diagram_, layout_, {unturned.section("..", 0, 0), unturned.section("..", 1)}, line_);
            rope = first.rope;
            examined_.insert(rope);
            from = first.index;
            to = last.index;
        } else {
            rope = RopeNamed(unturned);
            to = LastIndex(ropes_[rope].points);
        }
        const Curve& points = ropes_[rope].points;
        Piece piece{Curve(points.begin() + from, points.begin() + to + 1), away, away};
        // Only a whole closed rope is a ring already. A stretch cut from it has two ends and must
        // be closed like any other.
        piece.closed = ropes_[rope].closed && from == 0 && to == LastIndex(points);
        // All pieces of a claim are given the same exits, so marks on another rope or outside this
        // stretch are passed over. A mark within it sets the exit of the nearer end: in beads 10
        // to 50, one at 20 sets the start and one at 40 the end. A tie goes to the start.
        for (const auto& [mark, direction] : exits) {
            const Bead end = FindMark(diagram_, layout_, mark, line_);
            if (end.rope != rope || end.index < from || end.index > to) continue;
            (end.index - from <= to - end.index ? piece.startExit : piece.endExit) = direction;
        }
        if (turned) {
            std::ranges::reverse(piece.points);
            // Each exit belongs to an end, so it has to move with that end when the points are
            // reversed.
            std::swap(piece.startExit, piece.endExit);
        }
        return piece;
    }

    Verdict Test(const TypeClaim& claim) {
        std::vector<Curve> rings;
        for (const std::vector<QString>& names : claim.rings) {
            std::vector<Piece> pieces;
            for (const QString& name : names) pieces.push_back(PieceOf(name, claim.exits));
            // The number of rings so far serves as the depth, which keeps the closing lines of
            // each ring beyond those of the rings before.
            rings.push_back(Joined(pieces, static_cast<int>(rings.size())));
        }
        // The claim holds if the link has the declared type with its rings run in any of these
        // ways.
        const std::vector<Fingerprint> fingerprints = EitherWay(rings);
        std::optional<Fingerprint> matching;
        for (const Fingerprint fingerprint : fingerprints) {
            const std::optional<bool> holds = IsOfType(fingerprint, claim.type);
            if (!holds) Fail(QString("unknown knot type \"%1\"").arg(claim.type));
            if (*holds && !matching) matching = fingerprint;
        }
        // The message names the type that matched or, if none did, that of the rings as given.
        return {matching.has_value(), line_,
                QString("declared as %1, and closes up to %2")
                    .arg(claim.type, TypeName(matching.value_or(fingerprints.front())))};
    }

    Verdict Test(const TurnsClaim& claim) {
        // The core is closed behind, whether it is a prop or a rope.
        const Curve core = Joined({PieceOf(claim.around, {}, -Front)}, 1);
        const Curve rope = Joined({PieceOf(claim.rope, claim.exits)});
        const int linking = LinkingNumber(rope, core);
        // Without a hand, only the size counts: a linking number of -2 meets a claim of 2 turns,
        // but fails a handed claim of +2.
        const int turns = claim.handed ? linking : std::abs(linking);
        const auto counted = [&claim](int count) {
            return claim.handed && count > 0 ? QString("+%1").arg(count) : QString::number(count);
        };
        return {turns == claim.turns, line_,
                QString("declared with %1 turns round \"%2\", and makes %3")
                    .arg(counted(claim.turns), claim.around, counted(turns))};
    }

    Verdict Test(const InsideClaim& claim) const {
        const Bead bead = FindMark(diagram_, layout_, claim.mark, line_);
        const auto [from, to] = FindStretch(diagram_, layout_, claim.loop, line_);
        const auto points = ropes_[from.rope].points.begin();
        Curve loop(points + from.index, points + to.index + 1);
        // A straight line from the last bead back to the first closes the loop.
        loop.push_back(loop.front());
        const Point at = ropes_[bead.rope].points[bead.index];
        // A line from the mark to well outside crosses the loop an odd number of times only if it
        // starts inside. Its slight slope keeps it from lying along a level stretch of the loop.
        const bool inside = Overlaps(loop, {at, at + Point{Far, 1}}).size() % 2 == 1;
        return {inside, line_, QString("\"%1\" lies %2 the loop").arg(claim.mark, inside ? "inside" : "outside")};
    }

    [[noreturn]] void Fail(const QString& reason) const { throw DiagramError(diagram_.fileName, line_, reason); }

    const Diagram& diagram_;
    const Layout& layout_;
    const Ropes& ropes_;
    int line_ = 0;
    std::set<int> examined_;
};

}  // namespace

// Finds the worst moment of the whole clip. `openings` needs an entry for each key, and the clip's
// keys must all have the same beads.
Verdict ProveClearance(const Diagram& diagram, const Motion& clip, const GateOpenings& openings) {
    // At a share of 1 two surfaces just touch, so this allows the centre-lines to come 15 per cent
    // closer than that.
    constexpr double LeastShare = 0.85;
    Clearance least;
    double when = 0;
    const auto measure = [&](const Ropes& ropes, double seconds, const std::vector<double>& opening) {
        const Clearance clearance = Beads(ropes, SwungOpen(diagram.props, opening)).LeastClearance();
        // Only a smaller share replaces the least so far, so the earliest of equal moments is
        // reported.
        if (clearance.share >= least.share) return;
        least = clearance;
        when = seconds;
    };
    for (std::size_t i = 0; i < clip.size(); ++i) {
        if (i > 0) {
            // Half-way between two keys, a gate stands open as far as at the narrower of them.
            std::vector<double> opening = openings[i];
            for (std::size_t prop = 0; prop < opening.size(); ++prop) {
                opening[prop] = std::min(opening[prop], openings[i - 1][prop]);
            }
            // Two keys may both be clear although the rope jumps through something between them,
            // so the middle of each step is measured too.
            measure(HalfWay(clip[i - 1].ropes, clip[i].ropes), (clip[i - 1].seconds + clip[i].seconds) / 2, opening);
        }
        measure(clip[i].ropes, clip[i].seconds, openings[i]);
    }
    const bool holds = least.share >= LeastShare;
    // Shares above 1.2 are shown as 1.20; the cap affects the message and not the verdict.
    const QString finding = QString("%1: centre-lines come within %2 of their summed radii at %3 after %4 s")
                                .arg(holds ? "the rope stays clear" : "the rope passes through rope or prop")
                                .arg(std::min(least.share, 1.2), 0, 'f', 2)
                                .arg(Describe(least.at))
                                .arg(when, 0, 'f', 1);
    // The verdict concerns all the ropes, so it is given the line of the first one, which must
    // exist.
    return {holds, diagram.ropes.front().line, finding};
}

std::vector<Verdict> ProveClaims(const Diagram& diagram, const Layout& layout, const Ropes& tight) {
    Examiner examiner(diagram, layout, tight);
    std::vector<Verdict> verdicts;
    for (const Claim& claim : diagram.claims) {
        Verdict verdict = examiner.Examine(claim);
        // A failed claim is tried again on the ropes as laid out, to show whether tightening
        // changed the result. It stays failed even if it holds there, and the second Examiner is
        // separate, so it adds nothing to the examined ropes.
        const Verdict loose = verdict.holds ? verdict : Examiner(diagram, layout, layout.ropes).Examine(claim);
        if (loose.finding != verdict.finding) verdict.finding += " (before tightening: " + loose.finding + ')';
        verdicts.push_back(verdict);
    }
    // Runs after the claims, since only then is it known which ropes none of them named.
    for (int rope = 0; rope < static_cast<int>(diagram.ropes.size()); ++rope) {
        if (examiner.HasExamined(rope)) continue;
        verdicts.push_back(
            {false, diagram.ropes[rope].line, "this rope needs a \"prove type\" or \"prove turns\" line"});
    }
    return verdicts;
}

std::vector<Verdict> ProveBorrowedClaims(const std::vector<Claim>& claims, const Diagram& diagram, const Layout& layout,
                                         const Ropes& tight) {
    // Claims made for another knot need not cover every rope here, so ropes left out are not
    // reported.
    Examiner examiner(diagram, layout, tight);
    std::vector<Verdict> verdicts;
    for (const Claim& claim : claims) verdicts.push_back(examiner.Examine(claim));
    return verdicts;
}

}  // namespace tovrel::rope
