#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace tovrel {

/// Triangles in an object's local space, with colours blended between their corners.
struct UiMesh {
    struct Vertex {
        Vec2 position;
        Color color;

        friend bool operator==(const Vertex&, const Vertex&) = default;
    };

    /// Three to a triangle.
    std::vector<Vertex> vertices;

    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) { vertices.insert(vertices.end(), {a, b, c}); }
    /// The corners go round the quad in either direction.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        AddTriangle(a, b, c);
        AddTriangle(c, d, a);
    }

    friend bool operator==(const UiMesh&, const UiMesh&) = default;
};

/// A component that also derives from this reshapes the Image on its object, which then shows the mesh alone.
class MeshModifier {
public:
    virtual ~MeshModifier() = default;
    /// `mesh` arrives as a quad over `rect` in the image's colour. Called for every frame; edges are smoothed.
    virtual void ModifyMesh(UiMesh& mesh, const Rect& rect) const = 0;
};

}  // namespace tovrel
