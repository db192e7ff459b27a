#pragma once

#include "content/rope/motion.h"

// A carabiner's gate stands shut, except while the working end is led in through it: it swings inwards about its
// hinge then, as a hand pushes the rope through, and springs shut behind it.

namespace tovrel::rope {

/// How far each prop's gate stands open at each key of `clip`, from 0 (shut) to 1: the keys first, then the props.
/// Gates open only while the knot is tied, before `tiedAt`, and only as near those keys as the rope comes to them.
using GateOpenings = std::vector<std::vector<double>>;
GateOpenings OpenGates(const std::vector<Prop>& props, const Motion& clip, double tiedAt);

/// The angle of a gate that stands open by `opening`, in radians.
double GateAngle(double opening);

/// A gated bar as its body, open at the gate, and its gate, swung open by `opening`.
std::pair<Prop, Prop> BodyAndGate(const Prop& bar, double opening);

/// The props with each gate swung open by its share of `openings`: a gated bar becomes its body, open at the gate, and
/// the gate alone.
std::vector<Prop> SwungOpen(const std::vector<Prop>& props, const std::vector<double>& openings);

}  // namespace tovrel::rope
