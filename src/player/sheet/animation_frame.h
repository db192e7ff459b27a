#pragma once

#include "engine/ui/image.h"
#include "player/sheet/sheet_file.h"

namespace tovrel {

/// One frame of a sheet, without the transparent margins of its cell where they are known.
struct AnimationFrame {
    Sprite content;
    Vec2 cell;
    Insets padding;
};

struct PreparedAnimationFrames {
    /// The frame in `cell`: trimmed if the sheet has a prepared layout, else the whole cell.
    static AnimationFrame Create(const CutSheet& sheet, const SheetCell& cell);

    /// How many frames have been made with and without a prepared layout.
    static inline int PreparedCount = 0;
    static inline int FallbackCount = 0;
};

/// An image whose rectangle stands for a whole cell, but which paints only the part that shows something.
class AnimationFrameGeometry : public Image {
public:
    void Show(const AnimationFrame& frame);
    void Paint(PaintList& list, const Rect& rect) const override;

private:
    Vec2 cell_;
    Insets padding_;
};

}  // namespace tovrel
