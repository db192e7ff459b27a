/*
 * Paints images and texture views into a paint list. Image::Paint first limits the list to the
 * filled part, then picks one way to draw: a modified mesh, a plain shape, nine slices or a single
 * picture. The colour is always multiplied by the tint that controls set.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/ui/paint_list.h"

namespace tovrel {
namespace {

// A 50 by 50 sprite in a 200 by 100 rectangle gets the scale min(4, 2) = 2 and is centred at 100
// by 100. A sprite without a size would divide by zero, so it gets the whole rectangle.
Rect Contained(const Rect& rect, Vec2 natural) {
    if (natural.x <= 0 || natural.y <= 0) return rect;
    const Vec2 size = natural * std::min(rect.Width() / natural.x, rect.Height() / natural.y);
    return Rect::At(rect.Center() - size / 2, size);
}

void PaintSlices(PaintList& list, const Rect& rect, Color color, const Sprite& sprite) {
    const Insets& border = sprite.border;
    const Rect inner = border.Shrink(rect);
    const QRect source = sprite.Region();
    const std::array xs{rect.min.x, inner.min.x, inner.max.x, rect.max.x};
    // Local y points up and pixel y down, so the rows are listed from the top to match `vs`.
    const std::array ys{rect.max.y, inner.max.y, inner.min.y, rect.min.y};
    // A source 30 pixels wide with borders of 10 and 8 is cut at 0, 10, 22 and 30.
    const std::array us{0, RoundToInt(border.left), source.width() - RoundToInt(border.right), source.width()};
    const std::array vs{0, RoundToInt(border.top), source.height() - RoundToInt(border.bottom), source.height()};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const QRect slice(us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]);
            // A border of zero leaves an empty row or column, which has nothing to paint.
            if (slice.isEmpty()) continue;
            list.AddPicture({{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}}, color,
                            Sprite::FromTexture(sprite.GetTexture(), slice.translated(source.topLeft())));
        }
    }
}

void PaintMesh(PaintList& list, const Rect& rect, Color color, const MeshModifier& modifier) {
    UiMesh mesh;
    mesh.AddQuad({rect.min, color}, {{rect.min.x, rect.max.y}, color}, {rect.max, color},
                 {{rect.max.x, rect.min.y}, color});
    modifier.ModifyMesh(mesh, rect);
    list.AddMesh(std::move(mesh));
}

void Uncover(PaintList& list, Rect rect, Image::Fill fill, float amount) {
    if (fill == Image::Fill::Radial) return list.SweepTo(amount);
    const int axis = fill == Image::Fill::Horizontal ? 0 : 1;
    // At an amount of 0.25, a rectangle from 0 to 200 is cut off at 50.
    rect.max[axis] = Lerp(rect.min[axis], rect.max[axis], amount);
    list.ClipTo(rect);
}

}  // namespace

void Image::Paint(PaintList& list, const Rect& rect) const {
    if (fillAmount <= 0) return;
    if (fillAmount < 1) Uncover(list, rect, fill, fillAmount);

    const Color ink = color * tint;
    // A modifier takes over the painting entirely: sprite, corner radius and outline are not used.
    if (const auto* modifier = Object().GetEnabled<MeshModifier>()) return PaintMesh(list, rect, ink, *modifier);

    const Rect shown = sprite && fit == Fit::Contain ? Contained(rect, sprite.Size()) : rect;
    if (!sprite) {
        list.AddShape(shown, ink, cornerRadius);
    } else if (fit == Fit::Sliced && sprite.GetTexture()) {
        PaintSlices(list, shown, ink, sprite);
    } else {
        list.AddPicture(shown, ink, sprite, cornerRadius, fit == Fit::Cover);
    }
    // Follows `shown`, so a contained sprite is outlined around the picture and not around the
    // object's rectangle.
    if (outlineWidth > 0) list.AddShape(shown, outlineColor * tint, cornerRadius, outlineWidth);
}

void TextureView::Paint(PaintList& list, const Rect& rect) const {
    if (texture) list.AddPicture(rect, color * tint, Sprite::FromTexture(texture), cornerRadius);
}

}  // namespace tovrel
