#pragma once

#include "content/necktie/sheet_mesh.h"

namespace tovrel::content {

/// A line across a flat band, from edge to edge.
struct Rung {
    QVector3D a;
    QVector3D b;

    QVector3D Middle() const { return (a + b) / 2; }
    float Width() const { return (b - a).length(); }
    Rung Moved(QVector3D offset) const { return {a + offset, b + offset}; }
    Rung AtDepth(float z) const { return {{a.x(), a.y(), z}, {b.x(), b.y(), z}}; }
    Rung WithWidth(float width) const;

    friend Rung operator+(const Rung& x, const Rung& y) { return {x.a + y.a, x.b + y.b}; }
    friend Rung operator-(const Rung& x, const Rung& y) { return {x.a - y.a, x.b - y.b}; }
    friend Rung operator*(const Rung& x, float f) { return {x.a * f, x.b * f}; }
};

/// The way one end of a tie goes, from the nape to its tip. Where it runs down with `b` at +x, its face looks to +z.
struct Band {
    std::vector<Rung> rungs;

    float Length() const;
    /// The first `length` of it, in rungs at even steps.
    Band Cut(float length) const;
    /// Rung by rung on the way to `other`.
    Band Towards(const Band& other, float share) const;
};

/// What one end of a tie is made of.
struct Cloth {
    /// The most that it is wide at a distance from its tip; the rungs may gather it to less.
    std::function<float(float)> widthAt;
    Material face;
    Material back;
};

/// The band with thickness and rounded edges, each point of it then carried by `warp`.
std::vector<Surface> BandSurfaces(const Band& band, const Cloth& cloth,
                                  const std::function<QVector3D(QVector3D)>& warp);

}  // namespace tovrel::content
