#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace tovrel {

/// A sprite multiplied by `color` or, without a sprite, a rectangle of that colour.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,
        /// As large as fits with the sprite's own proportions.
        Contain,
        /// Fills the rectangle with the sprite's own proportions, cutting off the rest.
        Cover,
        /// Stretches only what lies inside the sprite's border.
        Sliced,
    };
    /// How `fillAmount` uncovers the image: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };
    /// A corner radius that makes a capsule or a circle.
    static constexpr float FullyRound = 1e6F;

    Sprite sprite;
    Fit fit = Fit::Stretch;
    /// Rounds a plain rectangle and a sprite alike.
    float cornerRadius = 0;
    /// A line just inside the edge.
    float outlineWidth = 0;
    Color outlineColor = Color::White();
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;

    void Paint(PaintList& list, const Rect& rect) const override;
};

/// Shows a whole texture, such as a camera's target, and follows its pixels. Paints nothing without one.
/// It is quickest when the texture has exactly the pixel size of the object's screen rectangle.
class TextureView : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    float cornerRadius = 0;

    void Paint(PaintList& list, const Rect& rect) const override;
};

}  // namespace tovrel
