#pragma once

#include "content/rope/layout.h"

namespace tovrel::rope {

/// The ropes at one time of the clip. Every key has the same beads, which move in straight lines to the next key.
struct Key {
    double seconds = 0;
    Ropes ropes;
};

using Motion = std::vector<Key>;

struct Tying {
    Motion motion;
    /// The seconds that the working end takes through or round each part that it passes, in tying order.
    std::vector<double> passages;
};

/// From time 0, one rope after the other is fed along its path until the knot lies as in `layout`, round `props`.
Tying Tie(const Layout& layout, const std::vector<Prop>& props);

/// The diagram's stages of tightening, starting from `layout` at time 0. Throws DiagramError for an unknown mark.
Motion Tighten(const Diagram& diagram, const Layout& layout);

/// `ropes`, which have the beads of `layout`, with each sling made to start and end at the tip of its working bight,
/// as it does while it is tied.
Ropes JoinedAtTips(Ropes ropes, const Layout& layout);

/// The share of its time after which a movement that starts and ends gently has covered the share `done` of its way.
double TimeShare(double done);

}  // namespace tovrel::rope
