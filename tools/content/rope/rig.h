#pragma once

#include "content/rope/framing.h"
#include "content/rope/gate.h"
#include "engine/render/model.h"

namespace tovrel::rope {

/// The model that plays `clip`: a joint for every bead under one root, which closes in from `tiedAt` seconds on, and
/// a node for each gate, which swings as `openings` say.
Model Rig(const Diagram& diagram, const Motion& clip, const GateOpenings& openings, const Framing& framing,
          double tiedAt);

/// The centre-lines of the ropes of such a model in the diagram's own space, where a plain rope's diameter is 1.
std::vector<Curve> CentrelinesAt(const Model& model, float seconds);

}  // namespace tovrel::rope
