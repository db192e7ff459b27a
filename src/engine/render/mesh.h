#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <QMatrix4x4>
#include <QVector2D>
#include <QVector3D>

namespace tovrel {

struct Vertex {
    QVector3D position;
    QVector3D normal;
    /// (0, 0) is the top left corner of the texture.
    QVector2D uv;
    /// Multiplies the material's colour. Linear, not sRGB.
    QVector3D tint{1, 1, 1};
    /// Indexes into the skin's joints, and their shares, which add up to 1. Unused without a skin.
    std::array<std::uint16_t, 4> joints{};
    std::array<float, 4> weights{};
};

/// The triangles that wear one material, anticlockwise when seen from outside.
struct MeshPart {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Replaces the normals by the mean of the faces around each vertex.
    void SmoothNormals();
};

/// Part i wears the material in slot i of whatever shows the mesh.
struct Mesh {
    std::vector<MeshPart> parts;

    /// A closed cylinder around the y axis, 1 across and 2 tall; u runs round it and v from top to bottom.
    static std::shared_ptr<const Mesh> Cylinder();
};

/// `vertices` bent by the `joints` (none for a rigid mesh), then carried by `matrix`.
std::vector<Vertex> PlaceVertices(std::span<const Vertex> vertices, const QMatrix4x4& matrix,
                                  std::span<const QMatrix4x4> joints);

}  // namespace tovrel
