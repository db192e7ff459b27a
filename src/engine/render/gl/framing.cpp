/*
 * Works out which pixels a shot's surfaces can touch, and the matrices for drawing just those
 * pixels and their shadow map. One pass over the vertices gathers their extent on the screen and
 * as seen from the key light. The first gives the area and its crop, the second the shadow
 * projection.
 */
#include "engine/render/gl/framing.h"

namespace tovrel::gl {
namespace {

/// Close to the axis, so that a strand's shadow lies right beside it on the strand below.
constexpr QVector3D KeyLightDirection(-0.36F, 0.5F, 0.79F);
/// In half-widths of the picture. A standing part that runs far out of it must not coarsen the shadows.
constexpr float ShadowReach = 1.15F;

QRect PixelsOf(const Bounds& onScreen, QSize size) {
    // Clamped before the cast, as a point near the camera's plane can project too far out for an
    // int.
    const auto column = [&](float x) { return static_cast<int>((std::clamp(x, -1.0F, 1.0F) + 1) / 2 * size.width()); };
    const auto row = [&](float y) { return static_cast<int>((1 - std::clamp(y, -1.0F, 1.0F)) / 2 * size.height()); };
    if (onScreen.IsEmpty()) return {};
    // One pixel is added on every side against rounding. In a picture 200 wide, x from -0.5 to 0.5
    // gives columns 50 to 150, widened to 49 to 151.
    return QRect(QPoint(column(onScreen.min.x()) - 1, row(onScreen.max.y()) - 1),
                 QPoint(column(onScreen.max.x()) + 1, row(onScreen.min.y()) + 1))
        .intersected({{}, size});
}

QMatrix4x4 CropTo(QRect area, QSize size) {
    const auto x = [&](int column) { return 2.0F * column / size.width() - 1; };
    const auto y = [&](int row) { return 1 - 2.0F * row / size.height(); };
    QMatrix4x4 crop;
    // The area's upper edge is passed as the bottom, so its top row becomes GL's first row. Planes
    // of 1 and -1 leave depth unchanged.
    crop.ortho(x(area.x()), x(area.x() + area.width()), y(area.y()), y(area.y() + area.height()), 1, -1);
    return crop;
}

}  // namespace

Framing::Framing(const std::vector<Surface>& surfaces, const Shot& shot)
    : toKeyLight(shot.lighting.rotation * KeyLightDirection.normalized()) {
    const QMatrix4x4 viewProjection = shot.ViewProjection();
    // The conjugate undoes the light's rotation, turning world positions into the light's own
    // axes.
    const QMatrix4x4 toLight(
        Facing(-toKeyLight, shot.lighting.rotation * QVector3D(0, 1, 0)).conjugated().toRotationMatrix());

    Bounds onScreen;
    Bounds lit;
    Bounds litInSight;
    for (const Surface& surface : surfaces) {
        for (const Vertex& vertex : surface.vertices) {
            const QVector4D point(vertex.position, 1);
            const QVector3D fromLight = (toLight * point).toVector3D();
            const QVector4D clip = viewProjection * point;
            lit.Include(fromLight);
            // Compared without dividing by w, so points behind the camera, where w is negative,
            // fail the test.
            if (std::max(std::abs(clip.x()), std::abs(clip.y())) <= clip.w() * ShadowReach)
                litInSight.Include(fromLight);
            if (clip.w() > 0) {
                onScreen.Include(clip.toVector3D() / clip.w());
            } else {
                // A triangle that reaches behind the camera can cover anything.
                onScreen.Include({-1, -1, 0});
                onScreen.Include({1, 1, 0});
            }
        }
    }

    area = PixelsOf(onScreen, shot.size);
    // Nothing falls inside the picture, so the matrices are not worked out; look at area before
    // using them.
    if (area.isEmpty()) return;
    toClip = CropTo(area, shot.size) * viewProjection;

    const QVector3D centre = litInSight.Center();
    // A square with a margin of 2% on each side: 2 by 1 units give a span of 2.08. The tiny
    // minimum keeps a single point from giving a span of zero.
    shadowSpan = std::max({litInSight.Size().x(), litInSight.Size().y(), 1e-6F}) * 1.04F;
    const float half = shadowSpan / 2;
    // Width and height follow what is in sight, but depth covers every vertex, so that parts
    // outside the picture can still cast shadows into it. The light looks along negative z, hence
    // the changed signs.
    toShadow.ortho(centre.x() - half, centre.x() + half, centre.y() - half, centre.y() + half, -lit.max.z() - half,
                   -lit.min.z() + half);
    // Multiplied on the right, so a vertex is turned towards the light before it is projected.
    toShadow *= toLight;
}

}  // namespace tovrel::gl
