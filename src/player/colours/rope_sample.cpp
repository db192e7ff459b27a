/*
 * Draws a short length of twisted rope into a texture sized to the control's place on screen. Each
 * late update compares the material, its texture's revision and the size in pixels with what was
 * last drawn, and builds the mesh and picture again only if one differs.
 */
#include "player/colours/rope_sample.h"

#include <numbers>

#include "engine/render/picture.h"

namespace tovrel {
namespace {

/// A three-strand rope along x, 2 thick and `length` long. Its texture runs along the strands, one strand to a third.
Surface LaidRope(float length, const Material& material) {
    constexpr std::uint32_t Sides = 36;
    constexpr std::uint32_t Rings = 48;
    constexpr float Turn = 2 * std::numbers::pi_v<float>;
    constexpr float LayLength = 6;

    MeshPart rope;
    for (std::uint32_t ring = 0; ring <= Rings; ++ring) {
        const float x = (static_cast<float>(ring) / Rings - 0.5F) * length;
        // The last side repeats the first one's position but has texture coordinate 1 instead of
        // 0, so the texture does not run backwards across the seam.
        for (std::uint32_t side = 0; side <= Sides; ++side) {
            const float round = static_cast<float>(side) / Sides;
            // The section turns with x, one full turn for each 6 units, which lays the strands in
            // a spiral.
            const float angle = (round + x / LayLength) * Turn;
            // Over one round the sine's size makes three humps: the radius is 0.8 in the grooves
            // at 0, 1/3 and 2/3, and 1 on the crowns at 1/6, 1/2 and 5/6.
            const float radius = 0.8F + 0.2F * std::abs(std::sin(round * Turn * 1.5F));
            const QVector3D outwards(0, std::cos(angle), std::sin(angle));
            rope.vertices.push_back({QVector3D(x, 0, 0) + outwards * radius, {}, {x / 3, round}});
            if (ring == 0 || side == 0) continue;
            // A ring has 37 vertices. For ring 1, side 1, here is 38 and behind is 1, so the two
            // triangles join 0, 1, 38 and 38, 37, 0.
            const std::uint32_t here = ring * (Sides + 1) + side;
            const std::uint32_t behind = here - Sides - 1;
            rope.indices.insert(rope.indices.end(), {behind - 1, behind, here, here, here - 1, behind - 1});
        }
    }
    rope.SmoothNormals();
    return {std::move(rope.vertices), std::move(rope.indices), material};
}

}  // namespace

void RopeSample::OnLateUpdate() {
    const Vec2 onScreen = Object().ScreenRect().Size();
    // A repaint changes the pixels of the same texture object, which comparing materials would
    // miss; the revision shows it.
    Drawn wanted{material,
                 material && material->texture ? material->texture->Revision() : 0,
                 {RoundToInt(onScreen.x), RoundToInt(onScreen.y)}};
    if (wanted == drawn_) return;
    drawn_ = std::move(wanted);
    texture = nullptr;
    // An empty size also has to stop here because the height is a divisor below.
    if (!material || drawn_.size.isEmpty()) return;

    const Shot shot{.size = drawn_.size, .lens = {.orthographic = true, .orthographicSize = 1.05F}};
    const float length = 2.2F * onScreen.x / onScreen.y;
    texture = Texture::Make(DrawPicture({LaidRope(length, *material)}, shot));
}

}  // namespace tovrel
