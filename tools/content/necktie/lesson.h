#pragma once

#include "content/necktie/moves.h"
#include "content/necktie/weave.h"

namespace tovrel::content {

/// The way that a step takes the working end, drawn over its pictures.
struct Arrow {
    std::vector<QVector3D> points;
    bool behind = false;  ///< It passes behind the knot.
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

/// An arrow over the knot from one region to another.
Arrow ArrowAcross(const KnotShape& knot, Region from, Move move);

}  // namespace tovrel::content
