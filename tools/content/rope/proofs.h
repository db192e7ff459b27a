#pragma once

#include "content/rope/gate.h"

namespace tovrel::rope {

/// What one check found, for the line of the diagram that it concerns.
struct Verdict {
    bool holds;
    int line;
    QString finding;
};

/// No rope passes through rope or prop, at the keys of `clip` or between them, with the gates as open as `openings`
/// say.
Verdict ProveClearance(const Diagram& diagram, const Motion& clip, const GateOpenings& openings);

/// The diagram's claims, tested on `tight`, which has the beads of `layout`. A rope without a claim fails too.
/// Throws DiagramError for a claim that names nothing known.
std::vector<Verdict> ProveClaims(const Diagram& diagram, const Layout& layout, const Ropes& tight);

/// `claims`, made of another knot, tested on the tight rope of `diagram`, as if they had been made of it. Throws
/// DiagramError for a claim that names a rope, prop or mark that `diagram` lacks.
std::vector<Verdict> ProveBorrowedClaims(const std::vector<Claim>& claims, const Diagram& diagram, const Layout& layout,
                                         const Ropes& tight);

}  // namespace tovrel::rope
