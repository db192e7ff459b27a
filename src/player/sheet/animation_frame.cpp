/*
 * Trims the cells of a sheet to their visible part and paints them so that they still appear where
 * the whole cell would put them. Create takes the trimmed area and its margins from the prepared
 * layout, or falls back to the full cell with no margins. Show stores that frame in the image, and
 * Paint shrinks the target rectangle by the margins in proportion.
 */
#include "player/sheet/animation_frame.h"

namespace tovrel {
namespace {

/// The pixels, y down, that `uv` covers.
QRect ContentOf(const Rect& uv, QSize texture) {
    const auto corner = [texture](float u, float v) {
        // v counts up from the bottom and pixels count down from the top: in a texture 800 high, v
        // = 0.75 becomes y = 200.
        return QPoint(RoundToInt(double{u} * texture.width()), RoundToInt((1.0 - v) * texture.height()));
    };
    // QRect's two corners are both inside it. An area from x = 100 to 300 must therefore end at
    // pixel 299 to be 200 wide.
    return {corner(uv.min.x, uv.max.y), corner(uv.max.x, uv.min.y) - QPoint(1, 1)};
}

}  // namespace

AnimationFrame PreparedAnimationFrames::Create(const CutSheet& sheet, const SheetCell& cell) {
    const Vec2 size{static_cast<float>(cell.rect.width()), static_cast<float>(cell.rect.height())};
    if (sheet.layout && cell.index < std::ssize(sheet.layout->frames)) {
        const FrameLayout& layout = sheet.layout->frames[cell.index];
        const QRect content = ContentOf(layout.uv, sheet.layout->textureSize);
        // An area that is empty or reaches outside its own cell is not used, since it would show
        // part of a neighbouring frame or nothing.
        if (content.isValid() && cell.rect.contains(content)) {
            ++PreparedCount;
            return {Sprite::FromTexture(sheet.texture, content), size, layout.padding};
        }
    }
    ++FallbackCount;
    return {Sprite::FromTexture(sheet.texture, cell.rect), size, {}};
}

void AnimationFrameGeometry::Show(const AnimationFrame& frame) {
    sprite = frame.content;
    cell_ = frame.cell;
    padding_ = frame.padding;
}

void AnimationFrameGeometry::Paint(PaintList& list, const Rect& rect) const {
    if (sprite) Image::Paint(list, TrimmedQuad(rect, cell_, padding_));
}

}  // namespace tovrel
