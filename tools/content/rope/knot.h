#pragma once

#include "content/rope/proofs.h"
#include "engine/render/model.h"

namespace tovrel::rope {

/// All that is worked out from a diagram, whether or not its proofs hold.
struct Knot {
    Layout layout;
    /// With the beads of the layout.
    Ropes tight;
    /// The time at which the tying ends and the tightening begins.
    double tiedAt = 0;
    /// The seconds that the working end takes over each part that it passes while it is tied.
    std::vector<double> passages;
    std::vector<Verdict> verdicts;
    Model model;
};

/// Throws DiagramError if the diagram cannot be tied at all.
Knot MakeKnot(const Diagram& diagram, const Drawing& drawing);

}  // namespace tovrel::rope
