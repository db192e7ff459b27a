#pragma once

#include "content/necktie/moves.h"
#include "content/necktie/weave.h"

namespace tovrel::content {

/// The way that a step takes the working end, drawn over its pictures.
struct Arrow {
    std::vector<QVector3D> points;
    bool hidden = false;  ///< The way leads behind the knot, or inside it.
};

/// One moment of tying.
struct TiePose {
    std::vector<Surface> tie;
    Arrow arrow;
    float collarFold = 0;
};

/// The steps of one tie, each a pose for any progress from 0 to 1. The first step is a still.
struct Lesson {
    std::vector<std::function<TiePose(float progress)>> steps;
    /// Where the cameras look, and how wide a view they take there.
    QVector3D focus;
    float viewWidth;
};

Lesson LongTieLesson(const TieRecipe& recipe);
Lesson BowTieLesson();

/// One end of a tie that is only draped round the collar, down to `length` below the knot-to-be.
Band Draped(KnotShape knot, float side, float layer, float length, float width);

/// How much of the slack is still to be pulled through. It goes quickly at first, while the tip is far from the knot.
inline float SlackLeft(float progress) {
    return 1 - std::pow(progress, 0.6F);
}

/// An arrow over the knot from one region to another.
Arrow ArrowAcross(const KnotShape& knot, Region from, Move move);

}  // namespace tovrel::content
