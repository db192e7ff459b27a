/*
 * Turns a rope texture into a two-colour mask once, then paints the mask in the requested colours
 * into one output texture that its users can keep holding.
 */
#include "player/colours/rope_two_color_texture.h"

namespace tovrel {
namespace {

QImage AtWorkingSize(const QImage& source) {
    // Each side is limited separately: 4096 by 1024 becomes 2048 by 1024. Texture coordinates are
    // fractions of the side, so the squeezed picture still fits the mesh.
    const QSize size = source.size().boundedTo({RopeTwoColorTexture::MaxSide, RopeTwoColorTexture::MaxSide});
    return size == source.size() ? source : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

RopeTwoColorTexture::RopeTwoColorTexture(const Texture& source)
    : mask_(BuildMask(AtWorkingSize(source.Pixels()))),
      output_(Texture::Filled(mask_.pixels.width(), mask_.pixels.height(), Color::Clear(),
                              source.name + " (two-colour picker)")) {
    output_->repeats = source.repeats;
}

void RopeTwoColorTexture::UpdateColours(Color colourA, Color colourB) {
    // Before the first repaint nothing is stored, which equals no pair of colours, so the first
    // call does paint.
    if (painted_ == std::pair(colourA, colourB)) return;
    painted_ = {colourA, colourB};
    output_->SetPixels(RopeTwoColorRecolour(mask_, colourA, colourB));
}

}  // namespace tovrel
