/*
 * Builds the dummy, the shirt and its collar out of sheets, each a formula from two shares to a
 * shaded point. The collar's parts, the top of the torso and the top button all start from
 * CollarPoint, so they keep together if the collar's shape changes. Only the collar leaf depends
 * on the fold.
 */
#include "content/necktie/shirt.h"

#include <cmath>

#include "content/necktie/sheet_mesh.h"

namespace tovrel::content {
namespace {

constexpr float NeckRadius = 6;
constexpr float BandHeight = 3;
/// How far the chest stands in front of the collar.
constexpr float ChestFront = 0.9F;

const Material Poplin{.color = Color::Hex(0xC5D6EC), .roughness = 1};
const Material CollarCloth{.color = Color::Hex(0xFAFBFF), .roughness = 1, .doubleSided = true};
const Material Pearl{.color = Color::White(), .roughness = 0.4F};
const Material Dummy{.color = Color::Hex(0xA8906E), .roughness = 0.9F};

QVector3D Outward(float angle) {
    return {std::sin(angle), 0, std::cos(angle)};
}

Vertex Shaded(QVector3D position, float light) {
    return {.position = position, .tint = {light, light, light}};
}

/// Rings from the collar out over the shoulders, then straight down.
Surface Torso() {
    return SheetMesh(72, 24, Poplin, [](float round, float down) {
        const float angle = (2 * round - 1) * Pi;
        const auto squarish = [](float x) { return std::copysign(std::pow(std::abs(x), 0.8F), x); };
        const QVector3D neck = CollarPoint(angle, 0, 0);
        const QVector3D girth(23 * std::sin(angle), neck.y(), ChestFront - 9 + 9 * squarish(std::cos(angle)));
        const float bend = std::min(down / 0.8F, 1.F) * Pi / 2;
        QVector3D point = Lerp(neck, girth, std::sin(bend));
        // The shoulders are done at a share of 0.8. From there the cloth only falls, by 300 times
        // 0.2, or 60.
        const float drop = 0.2F * (point - neck).length() + 6 * (1 - std::cos(bend)) + 300 * std::max(0.F, down - 0.8F);
        return Shaded(point - QVector3D(0, drop, 0), Lerp(0.8F, 1.F, Ease(down * 3)));
    });
}

Surface Placket() {
    return SheetMesh(12, 24, Poplin, [](float across, float down) {
        const bool isEdge = across == 0 || across == 1;
        const float y = -60 * down * down;
        // Follows a quarter ellipse from the throat out to ChestFront over the first 6 down, much
        // as the torso does there. The edges lie on that curve and the rest stands 0.1 proud of
        // it.
        const float z = ChestFront * std::sqrt(1 - std::pow(std::max(0.F, 1 + y / 6), 2.F)) + (isEdge ? 0 : 0.1F);
        return Shaded({-1.6F * std::cos(across * Pi), y, z}, isEdge ? 0.4F : 1.05F);
    });
}

Surface Button(QVector3D centre) {
    return SheetMesh(16, 4, Pearl, [&](float round, float out) {
        const QVector3D spoke(std::cos(2 * Pi * round), std::sin(2 * Pi * round), 0);
        const bool isRim = out == 1;
        return Shaded(centre + spoke * 0.55F * out + QVector3D(0, 0, isRim ? 0 : 0.1F), isRim || out == 0 ? 0.5F : 1);
    });
}

Surface Neck() {
    return SheetMesh(40, 16, Dummy, [](float round, float up) {
        // Up to half way this is a plain tube, 9 high; from there the radius shrinks to nothing
        // while the top rises 1.2 more.
        const float cap = std::max(0.F, up - 0.5F) * Pi;
        const float height = 18 * std::min(up, 0.5F) + 1.2F * std::sin(cap);
        const QVector3D axis(0, height, -NeckRadius);
        // Float rounding can take the cosine at the very top just below zero, and abs keeps the
        // root from giving NaN.
        return Shaded(axis + Outward(-2 * Pi * round) * (NeckRadius - 0.35F) * std::sqrt(std::abs(std::cos(cap))), 1);
    });
}

Surface CollarBand() {
    return SheetMesh(48, 2, CollarCloth, [](float round, float up) {
        return Shaded(CollarPoint(-2 * Pi * round, up * BandHeight, 0), 0.9F);
    });
}

/// The leaf hinges on the top of the band, and ends in a point on either side of the throat.
Surface CollarLeaf(float fold) {
    return SheetMesh(96, 10, CollarCloth, [fold](float round, float out) {
        constexpr float Gap = 0.1F;
        // Turned up, it shows its other side.
        const float angle = Lerp(Gap, 2 * Pi - Gap, fold < 0.4F ? 1 - round : round);
        const float side = angle < Pi ? 1 : -1;
        const float fromFront = std::min(angle, 2 * Pi - angle) - Gap;
        // The pull towards the point is 1 at the front and fades to 0 at 1.9 radians: half way, at
        // 0.95, a quarter is left.
        const float pointed = std::pow(std::max(0.F, 1 - fromFront / 1.9F), 2.F);

        const QVector3D hinge = CollarPoint(angle, BandHeight, 0);
        const QVector3D raised = CollarPoint(angle, BandHeight + 3.4F, 0.7F) + QVector3D(side * 3.2F, 2, 0) * pointed;
        const QVector3D folded = CollarPoint(angle, -0.2F, 1.9F) + QVector3D(side * 4.4F, -4.6F, -0.2F) * pointed;
        // Half way through the fold the edge swings 2 further out, so that the leaf turns over in
        // an arc; at either end the sine adds nothing.
        const QVector3D edge = Lerp(raised, folded, fold) + Outward(angle) * 2 * std::sin(fold * Pi);
        const QVector3D roll = Lerp(Lerp(hinge, raised, 0.3F), CollarPoint(angle, BandHeight + 0.2F, 1.7F), fold);
        const bool isHem = out == 1 || round == 0 || round == 1;
        return Shaded(Bezier(hinge, roll, edge, std::sin(out * Pi / 2)), isHem ? 0.7F : 1);
    });
}

}  // namespace

// The radius cancels the axis offset at the front, so an angle, height and clearance of 0 give the
// origin. At the nape the rise adds 3.8.
QVector3D CollarPoint(float angle, float height, float clearance) {
    // A collar sits higher at the nape than at the throat.
    const float rise = 1.9F * (1 - std::cos(angle));
    return QVector3D(0, rise + height, -NeckRadius) + Outward(angle) * (NeckRadius + clearance);
}

std::vector<Surface> Shirt(float collarFold) {
    // Nearest first: what is hidden is then not shaded.
    std::vector<Surface> shirt{Button(CollarPoint(0, BandHeight / 2, 0.02F))};
    // The 0.12 puts these just in front of the placket, which stands out by 0.1.
    for (float y : {-6.F, -14.F, -22.F, -30.F}) shirt.push_back(Button({0, y, ChestFront + 0.12F}));
    shirt.insert(shirt.end(), {CollarLeaf(collarFold), CollarBand(), Neck(), Placket(), Torso()});
    return shirt;
}

}  // namespace tovrel::content
