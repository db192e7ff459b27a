#pragma once

#include <optional>

#include "content/rope/drawing.h"

namespace tovrel::rope {

/// The places on the two legs of a bight that its tip passes at the same moment.
struct Rung {
    double out;
    double back;
};

/// From the base of a bight to its tip.
using Bight = std::vector<Rung>;

/// What is known of a rope besides its shape, by places on it.
struct Landmarks {
    std::map<QString, double> marks;
    std::vector<Bight> bights;
    /// Where the author's path begins and ends. Before it lies more standing part; after it, the bight of a sling.
    double drawnFrom = 0;
    double drawnTo = 0;
    /// Where the working end is when the clip starts.
    double laidTo = 0;
    /// Where the working end waits while the ropes after it are tied, if it does.
    std::optional<double> pausedAt;
    bool together = false;
};

struct Bead {
    int rope;
    int index;
};

/// The knot tied but still loose: beads one radius apart, and no strand touching another.
struct Layout {
    Ropes ropes;
    std::vector<Landmarks> landmarks;
};

/// Throws DiagramError where the diagram leaves it open which side of each other two strands pass.
Layout LayOut(const Diagram& diagram, const std::vector<Guide>& lifted);

/// The bead at "MARK" or "ROPE.MARK". Throws DiagramError for `line` unless exactly one rope has such a mark.
Bead FindMark(const Diagram& diagram, const Layout& layout, const QString& name, int line);

/// The first and last bead of a stretch. Throws DiagramError for `line`.
std::pair<Bead, Bead> FindStretch(const Diagram& diagram, const Layout& layout, const Stretch& stretch, int line);

}  // namespace tovrel::rope
