#pragma once

#include "content/source/text_file.h"

namespace tovrel::content {

/// The neck loop and the hanging narrow end part the wearer's chest into three regions. Left and right are the
/// wearer's own. Below is where the wide end hangs once the knot is tied.
enum class Region { Left, Right, Centre, Below };

/// One trip of the wide end across the knot.
struct Move {
    Region to;
    bool inFront;  ///< It crosses the front of the knot, and not its back.
};

/// How a necktie is tied.
struct TieRecipe {
    /// Reads "bow", or moves such as "Li Ro Li Co T", and refuses what cannot be tied.
    static TieRecipe Parse(const TextFile& knotFile);

    bool IsBow() const { return moves.empty(); }
    /// A tie that starts by going behind is worn wrong side out, so that its last turn shows the face.
    bool StartsSeamOut() const { return !IsBow() && !moves.front().inFront; }
    /// For each step of the pictures, the key of its caption.
    QStringList CaptionKeys() const;

    std::vector<Move> moves;
};

}  // namespace tovrel::content
