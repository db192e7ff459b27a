/*
 * Replaces an image's mesh with triangle fans, one for each corner, shaped by a CornerMaterial.
 * The components here only fill in such materials: roundedrectangle refreshes a radius,
 * MaterialManager copies its controls, and TileManager picks the corners from the neighbouring
 * tiles. CornerShape reads the material whenever it modifies a mesh.
 */
#include "frame/helpers/rounded_corners.h"

#include <algorithm>
#include <numbers>

#include "engine/scene/scene.h"

namespace tovrel {
namespace {

constexpr int ArcSteps = 8;

/// A quarter circle in the corner of `rect` that `side` (±1, ±1) points at, from its upright edge to its level one.
std::vector<Vec2> Arc(const Rect& rect, Vec2 side, float radius) {
    // For a 100 by 60 rectangle, a radius of 15 and side (1, 1), the centre lies 35 right of and
    // 15 above the middle. A radius of 0 puts all the points on the corner itself.
    const Vec2 centre = rect.Center() + side * (rect.Size() / 2 - Vec2{radius, radius});
    std::vector<Vec2> points;
    for (int step = 0; step <= ArcSteps; ++step) {
        const float angle = std::numbers::pi_v<float> / 2 * static_cast<float>(step) / ArcSteps;
        points.push_back(centre + side * Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return points;
}

}  // namespace

void CornerShape::ModifyMesh(UiMesh& mesh, const Rect& rect) const {
    if (!material || mesh.vertices.empty()) return;
    const Color color = mesh.vertices.front().color;
    // A share of 0.25 on 100 by 60 gives 15. The limit of a half keeps neighbouring arcs from
    // overlapping.
    const float radius = std::clamp(material->radius, 0.0F, 0.5F) * std::min(rect.Width(), rect.Height());
    mesh.vertices.clear();

    const auto addQuarter = [&](Vec2 side, bool rounded) {
        const Vec2 middle = rect.Center();
        const Vec2 corner = middle + side * rect.Size() / 2;
        std::vector<Vec2> rim = Arc(rect, side, rounded ? radius : 0);
        // A fan from the middle needs the midpoints of both edges to meet the next quarter without
        // a gap. An inverted fan starts at the corner and covers just the piece outside the arc,
        // which is nothing when the corner is square.
        if (!material->invert) {
            rim.insert(rim.begin(), {corner.x, middle.y});
            rim.push_back({middle.x, corner.y});
        }
        const Vec2 hub = material->invert ? corner : middle;
        for (std::size_t i = 1; i < rim.size(); ++i)
            mesh.AddTriangle({hub, color}, {rim[i - 1], color}, {rim[i], color});
    };
    addQuarter({-1, 1}, material->topLeft);
    addQuarter({1, 1}, material->topRight);
    addQuarter({1, -1}, material->bottomRight);
    addQuarter({-1, -1}, material->bottomLeft);
}

void roundedrectangle::OnCreate() {
    if (!Object().Get<Image>()) return;
    roundedMat_ = Object().GetOrAdd<CornerShape>().material = std::make_shared<CornerMaterial>();
}

void roundedrectangle::OnUpdate() {
    if (roundedMat_) roundedMat_->radius = cornerRadius;
}

void MaterialManager::UpdateMaterial() const {
    if (!roundedSquare) return;
    *roundedSquare = {.radius = RoundnessSlider->Value(),
                      .topLeft = TopLeftToggle->IsOn(),
                      .topRight = TopRightToggle->IsOn(),
                      .bottomRight = BottomRightToggle->IsOn(),
                      .bottomLeft = BottomLeftToggle->IsOn(),
                      .invert = InvertToggle->IsOn()};
}

void TileManager::OnCreate() {
    auto& image = Object().GetOrAdd<Image>();
    image.SetEnabled(true);
    image.color = activeColor;
    image.hitTestable = isActive;
}

void TileManager::OnStart() {
    if (allMaterial) allMaterial->radius = Radius;
    // An inactive tile is inverted, so it paints only the corners that Rounds picks for it.
    const CornerMaterial own{Radius, Rounds({-1, 1}), Rounds({1, 1}), Rounds({1, -1}), Rounds({-1, -1}), !isActive};
    thisMaterial = Object().GetOrAdd<CornerShape>().material = std::make_shared<CornerMaterial>(own);
}

bool TileManager::Rounds(Vec2 corner) const {
    const bool beside = HasNeighbour({corner.x, 0});
    const bool beyond = HasNeighbour({0, corner.y});
    // An active tile with a neighbour on its right keeps both right corners square. An inactive
    // one fills a corner only if the tiles beside, above or below, and diagonal to it there are
    // all active.
    return isActive ? !beside && !beyond : beside && beyond && HasNeighbour(corner);
}

bool TileManager::HasNeighbour(Vec2 direction) const {
    const Rect cell = Object().ScreenRect();
    // One cell size away is the middle of the next cell: from 100, with a width of 50, the probe
    // to the right is at 150.
    const Vec2 probe = cell.Center() + direction * cell.Size();
    return std::ranges::any_of(Scene::FindAll<TileManager>(Inactive::Skip), [&](const TileManager* tile) {
        const SceneObject& object = tile->Object();
        return tile->isActive && (collisionMask >> object.layer & 1) != 0 && object.ContainsScreenPoint(probe);
    });
}

}  // namespace tovrel
