/*
 * Runs the whole chain from drawing to model: lift, lay out, tie, tighten, prove, open the gates
 * and rig.
 */
#include "content/rope/knot.h"

#include "content/rope/gate.h"
#include "content/rope/rig.h"

namespace tovrel::rope {

Knot MakeKnot(const Diagram& diagram, const Drawing& drawing) {
    Knot knot{LayOut(diagram, Lift(diagram, drawing))};
    Tying tying = Tie(knot.layout, diagram.props);
    Motion& clip = tying.motion;
    knot.passages = std::move(tying.passages);
    // Read before the tightening is appended, since back() is then a later key.
    knot.tiedAt = clip.back().seconds;

    const Motion tightening = Tighten(diagram, knot.layout);
    knot.tight = tightening.back().ropes;
    // The first tightening key is the loose layout at time 0, where the tying has just ended, so
    // it is skipped.
    for (const Key& key : std::span(tightening).subspan(1)) {
        clip.push_back({knot.tiedAt + key.seconds, JoinedAtTips(key.ropes, knot.layout)});
    }

    knot.verdicts = ProveClaims(diagram, knot.layout, knot.tight);
    const GateOpenings openings = OpenGates(diagram.props, clip, knot.tiedAt);
    knot.verdicts.push_back(ProveClearance(diagram, clip, openings));
    knot.model = Rig(diagram, clip, openings, Framing(diagram, knot.layout, knot.tight), knot.tiedAt);
    return knot;
}

}  // namespace tovrel::rope
