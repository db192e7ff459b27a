#pragma once

#include "engine/base/color.h"
#include "engine/scene/scene_object.h"

namespace tovrel {

class PaintList;

/// Something that paints its object's rectangle. Graphics are plain data: set a field, and the painter finds out
/// what changed on the screen.
class Graphic : public Component {
public:
    Color color = Color::White();
    /// Multiplies `color`. Controls use it for their pressed and disabled looks.
    Color tint = Color::White();
    /// Whether the rectangle catches pointers, however transparent it is.
    bool hitTestable = true;
    /// Shrinks the area that catches pointers; negative values enlarge it.
    Insets hitPadding;

    /// `rect` is the object's local rectangle.
    virtual void Paint(PaintList& list, const Rect& rect) const = 0;
};

}  // namespace tovrel
