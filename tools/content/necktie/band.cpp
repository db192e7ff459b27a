/*
 * Resamples, blends and thickens a band given as a row of rungs. `Cut` brings a band to a fixed
 * number of even steps, and both `Towards` and `BandSurfaces` rely on that to address rungs by
 * index.
 */
#include "content/necktie/band.h"

#include <cmath>

namespace tovrel::content {
namespace {

constexpr int Steps = 320;
constexpr float HalfThickness = 0.1F;
/// The length of cloth that one repeat of a texture covers.
constexpr float Repeat = 7;

/// Cloth has no sharp creases.
void Soften(std::vector<Rung>& rungs) {
    // Each round reads from a copy, so the order of the loop does not matter. A rung keeps half of
    // itself and takes a quarter from each neighbour: 0, 4, 0 makes the middle 2. The end rungs
    // stay put.
    for (int round = 0; round < 2; ++round) {
        const std::vector<Rung> before = rungs;
        for (size_t i = 1; i + 1 < rungs.size(); ++i) {
            rungs[i] = Lerp(before[i], Lerp(before[i - 1], before[i + 1], 0.5F), 0.5F);
        }
    }
}

}  // namespace

Rung Rung::WithWidth(float width) const {
    const QVector3D half = (b - a).normalized() * width / 2;
    return {Middle() - half, Middle() + half};
}

float Band::Length() const {
    float length = 0;
    for (size_t i = 1; i < rungs.size(); ++i) length += (rungs[i].Middle() - rungs[i - 1].Middle()).length();
    return length;
}

// Needs at least two rungs. Asking for more than there is gives the whole band.
Band Band::Cut(float length) const {
    length = std::min(length, Length());
    const auto span = [&](size_t i) { return (rungs[i + 1].Middle() - rungs[i].Middle()).length(); };
    Band cut;
    size_t from = 0;
    float passed = 0;
    for (int step = 0; step <= Steps; ++step) {
        const float wanted = length * float(step) / Steps;
        while (from + 2 < rungs.size() && passed + span(from) < wanted) passed += span(from++);
        // `from` and `passed` only move forward. With middles at 0, 1 and 4, a wanted 2 lies a
        // third of the way along the second span. The floor avoids dividing by zero where rungs
        // coincide.
        const float share = std::min(1.F, (wanted - passed) / std::max(span(from), 1e-5F));
        cut.rungs.push_back(Lerp(rungs[from], rungs[from + 1], share));
    }
    return cut;
}

Band Band::Towards(const Band& other, float share) const {
    // Both get `Steps + 1` rungs, so equal indices match even where the lengths differ.
    Band blend = Cut(Length());
    const Band target = other.Cut(other.Length());
    for (int i = 0; i <= Steps; ++i) blend.rungs[i] = Lerp(blend.rungs[i], target.rungs[i], share);
    return blend;
}

std::vector<Surface> BandSurfaces(const Band& band, const Cloth& cloth,
                                  const std::function<QVector3D(QVector3D)>& warp) {
    const float length = band.Length();
    std::vector<Rung> rungs = band.Cut(length).rungs;
    Soften(rungs);

    const auto side = [&](const Material& material, float sign) {
        return SheetMesh(8, Steps, material, [&](float round, float along) {
            const int i = qRound(along * Steps);
            const float fromTip = length * (1 - along);
            const float width = std::min(rungs[i].Width(), cloth.widthAt(fromTip));
            const Rung rung = rungs[i].WithWidth(width);
            const QVector3D heading = rungs[std::min(i + 1, Steps)].Middle() - rungs[std::max(i - 1, 0)].Middle();
            // Heading down (0, -1, 0) with the edges along (1, 0, 0) gives (0, 0, 1), the side of
            // the face.
            const QVector3D normal = QVector3D::crossProduct(heading, rungs[i].b - rungs[i].a).normalized();

            // The back runs from edge to edge the other way, which turns its surface outwards too.
            // The cosine crowds points near the edges, where the rounding is.
            const float across = 0.5F - 0.5F * sign * std::cos(round * Pi);
            // Zero at both edges and at the tip, so face and back meet there. `abs` keeps a sine
            // rounded below zero out of the root.
            const float fullness = i == Steps ? 0 : std::sqrt(std::abs(std::sin(round * Pi)));
            // Dark edges tell one layer from the next.
            const float light = Lerp(0.25F, 1.F, fullness * fullness);
            // The texture keeps its scale as the width changes: a width of 3.5 shows its middle
            // half, 0.25 to 0.75.
            return Vertex{.position = warp(Lerp(rung.a, rung.b, across) + normal * sign * HalfThickness * fullness),
                          .uv = {0.5F + (across - 0.5F) * width / Repeat, fromTip / Repeat},
                          .tint = {light, light, light}};
        });
    };
    return {side(cloth.face, 1), side(cloth.back, -1)};
}

}  // namespace tovrel::content
