#pragma once

#include <vector>

#include <QImage>

#include "engine/base/color.h"
#include "player/gif/palette.h"

namespace tovrel::gif {

/// Draws cells of a sprite sheet, centred, over one backdrop. Several threads may draw at once.
class Compositor {
public:
    /// The backdrop is `background` times `tint`, stretched to `size`, over white; plain white for a null image.
    Compositor(QSize size, const QImage& background, Color tint);

    /// The pixels of one frame, row by row from the top.
    std::vector<Pixel> CompositeFrame(const QImage& sheet, const QRect& frame) const;

private:
    QSize size_;
    /// How much of the frame a cell may fill.
    float fill_;
    std::vector<Color> backdrop_;
    std::vector<Pixel> backdropPixels_;
};

}  // namespace tovrel::gif
