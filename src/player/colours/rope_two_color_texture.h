#pragma once

#include <memory>
#include <optional>

#include "engine/render/texture.h"
#include "player/colours/two_colour_mask.h"

namespace tovrel {

/// A rope texture that can be repainted in any two colours. The source is analysed once; a repaint with the colours
/// already painted costs nothing, so it may be asked for every frame. Destroying the object disposes of it.
class RopeTwoColorTexture {
public:
    /// Larger sources are worked on, and painted, at this size.
    static constexpr int MaxSide = 2048;

    /// Throws std::invalid_argument for a texture without pixels.
    explicit RopeTwoColorTexture(const Texture& source);

    /// Always the same texture, blank until the first repaint. It carries the final colours: show it in white.
    const std::shared_ptr<Texture>& Output() const { return output_; }
    /// The warmer strands of the source take `colourA` and the others `colourB`.
    void UpdateColours(Color colourA, Color colourB);

private:
    TwoColourMask mask_;
    std::shared_ptr<Texture> output_;
    std::optional<std::pair<Color, Color>> painted_;
};

}  // namespace tovrel
