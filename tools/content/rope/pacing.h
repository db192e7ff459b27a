#pragma once

#include <vector>

#include "content/rope/diagram.h"

namespace tovrel::rope {

/// Whether the working end, at bead `lead` of the rope laid so far, passes a part of that rope laid earlier on. The
/// beads of the last few diameters before it are the end itself and do not count.
bool PassesItself(const Curve& laid, int lead, double radius);

/// Whether a working end of `radius` at `lead` passes through or round a prop or one of `others`.
bool PassesOthers(Point lead, double radius, const std::vector<const Strand*>& others, const std::vector<Prop>& props);

/// When a step of an act is reached, and how long the clip holds after it.
struct Beat {
    double seconds = 0;
    double hold = 0;
};

/// Times the steps of an act, each of which feeds `stepLength` diameters of rope, from time 0. Where nothing is
/// passed the rope goes at `pace` diameters a second; while the end passes through or round a part it goes no faster
/// than a learner can follow, and the clip holds for a moment after each passage.
std::vector<Beat> Paced(const std::vector<bool>& passing, double stepLength, double pace);

/// How long the end takes over each passage in `passing`, timed by `beats`.
std::vector<double> Passages(const std::vector<bool>& passing, const std::vector<Beat>& beats, double stepLength);

}  // namespace tovrel::rope
