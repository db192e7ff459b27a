/*
 * Builds boxes from anchors, a pivot and margins. Fill turns margins into offsets, and the four
 * edge strips start from it, then replace one axis and keep the margins of the other.
 */
#include "engine/scene/box.h"

namespace tovrel {
namespace {

/// A strip of `thickness` across `axis`, at its low (0) or high (1) `side`.
Box Strip(int axis, float side, float thickness, float margin, const Insets& margins) {
    Box box = Box::Fill(margins);
    // With anchor and pivot on the same edge, `position` is the gap between the two edges. Top
    // with height 30 and top margin 8 gives y size 30 and position -8.
    box.anchorMin[axis] = box.anchorMax[axis] = box.pivot[axis] = side;
    box.size[axis] = thickness;
    box.position[axis] = side == 0 ? margin : -margin;
    return box;
}

}  // namespace

Box Box::Fill(Insets margins) {
    Box box;
    box.SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
    return box;
}

Box Box::At(Vec2 anchor, Vec2 size, Vec2 offset) {
    // The pivot follows the anchor: at {1, 1} the box's own upper right corner is placed there.
    return {.anchorMin = anchor, .anchorMax = anchor, .pivot = anchor, .position = offset, .size = size};
}

Box Box::Top(float height, Insets margins) {
    return Strip(1, 1, height, margins.top, margins);
}

Box Box::Bottom(float height, Insets margins) {
    return Strip(1, 0, height, margins.bottom, margins);
}

Box Box::Left(float width, Insets margins) {
    return Strip(0, 0, width, margins.left, margins);
}

Box Box::Right(float width, Insets margins) {
    return Strip(0, 1, width, margins.right, margins);
}

void Box::SetOffsets(Vec2 min, Vec2 max) {
    size = max - min;
    // Needs the new size. Offsets 10 and -20 with pivot 0.5 give size -30 and position -5.
    position = min + size * pivot;
}

}  // namespace tovrel
