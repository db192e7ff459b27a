#pragma once

#include "engine/base/geometry.h"

namespace tovrel {

/// Points of a rectangle as fractions of its size, for anchors, pivots and alignment.
namespace Align {
constexpr Vec2 TopLeft{0, 1}, Top{0.5F, 1}, TopRight{1, 1};
constexpr Vec2 Left{0, 0.5F}, Center{0.5F, 0.5F}, Right{1, 0.5F};
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5F, 0}, BottomRight{1, 0};
}  // namespace Align

/// An object's rectangle, anchored in its parent's, in canvas units with y up. By default it fills the parent.
struct Box {
    /// The corners of the anchor rectangle, as fractions of the parent.
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    /// The point that is placed, scaled about and turned about, as a fraction of this rectangle.
    Vec2 pivot = Align::Center;
    /// How far the pivot is from the same point of the anchor rectangle.
    Vec2 position;
    /// How much larger this is than the anchor rectangle: the size itself where the anchors meet.
    Vec2 size;
    Vec2 scale{1, 1};
    /// Degrees anticlockwise.
    float rotation = 0;

    /// Fills the parent but for the margins.
    static Box Fill(Insets margins = {});
    /// A fixed size with its own point `anchor` at `offset` from the same point of the parent.
    static Box At(Vec2 anchor, Vec2 size, Vec2 offset = {});
    /// Strips along one edge of the parent; the margin opposite that edge is not used.
    static Box Top(float height, Insets margins = {});
    static Box Bottom(float height, Insets margins = {});
    static Box Left(float width, Insets margins = {});
    static Box Right(float width, Insets margins = {});

    /// How far the lower left and upper right corners are from those of the anchor rectangle.
    Vec2 OffsetMin() const { return position - size * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + size; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 SizeIn(Vec2 parentSize) const { return parentSize * (anchorMax - anchorMin) + size; }
    /// The rectangle in its own space, whose origin is the pivot.
    Rect RectIn(Vec2 parentSize) const { return Rect::At(-SizeIn(parentSize) * pivot, SizeIn(parentSize)); }
    /// The pivot in the parent's space.
    Vec2 PivotIn(const Rect& parent) const {
        return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot) + position;
    }

    friend bool operator==(const Box&, const Box&) = default;
};

}  // namespace tovrel
