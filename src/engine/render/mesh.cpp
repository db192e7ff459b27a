/*
 * Carries vertices by matrices, whether rigid or blended from joints, and builds smooth normals
 * and a ready-made cylinder. Each matrix is first reduced to four column vectors, which can be
 * summed by weight; the sum then moves a vertex's position and normal together. The cylinder is
 * assembled from three bands in one part, made on first use and shared from then on.
 */
#include "engine/render/mesh.h"

#include <cmath>
#include <numbers>

namespace tovrel {
namespace {

/// The top three rows of a matrix, column by column: all that skinning needs, and quick to blend.
struct Affine {
    std::array<QVector3D, 4> columns;

    // The columns start at zero, as QVector3D does, so a blend can be summed from nothing.
    Affine() = default;
    explicit Affine(const QMatrix4x4& matrix) {
        for (int i = 0; i < 4; ++i) columns[i] = matrix.column(i).toVector3D();
    }

    void Add(const Affine& other, float weight) {
        for (int i = 0; i < 4; ++i) columns[i] += other.columns[i] * weight;
    }

    void Carry(Vertex& vertex) const {
        const auto& [x, y, z, origin] = columns;
        const QVector3D p = vertex.position;
        vertex.position = x * p.x() + y * p.y() + z * p.z() + origin;

        // Cofactors keep normals upright under uneven scaling; a mirror turns them inside out.
        const QVector3D yz = QVector3D::crossProduct(y, z);
        const QVector3D n = yz * vertex.normal.x() + QVector3D::crossProduct(z, x) * vertex.normal.y() +
                            QVector3D::crossProduct(x, y) * vertex.normal.z();
        const float length = std::sqrt(n.lengthSquared());
        // The dot product is the determinant, negative for a mirror. Stretching x by 2 takes a
        // normal along (1, 1, 0) to (1, 2, 0) before it is brought to length 1. A zero result
        // leaves the old normal in place.
        if (length > 0) vertex.normal = n / std::copysign(length, QVector3D::dotProduct(x, yz));
    }
};

constexpr std::uint32_t CylinderSides = 32;

/// Joins two rings, given as height and radius, by a band whose normals lean `up`.
void AddBand(MeshPart& part, QVector2D upper, QVector2D lower, float up) {
    const auto first = static_cast<std::uint32_t>(part.vertices.size());
    // Makes 33 pairs of vertices for 32 sides: the last repeats the first one's place with u = 1,
    // so that the texture does not run backwards over the final side.
    for (std::uint32_t side = 0; side <= CylinderSides; ++side) {
        const float u = static_cast<float>(side) / CylinderSides;
        const float angle = u * 2 * std::numbers::pi_v<float>;
        const QVector3D outward(std::sin(angle), 0, std::cos(angle));
        for (const QVector2D ring : {upper, lower}) {
            part.vertices.push_back({.position = outward * ring.y() + QVector3D(0, ring.x(), 0),
                                     .normal = up == 0 ? outward : QVector3D(0, up, 0),
                                     .uv = {u, (1 - ring.x()) / 2}});
        }
        if (side == CylinderSides) break;
        // Seen from outside, 0 and 1 are the left corners, upper and lower, and 2 and 3 the right
        // ones, so both triangles run anticlockwise.
        for (const std::uint32_t corner : {0, 1, 3, 0, 3, 2}) part.indices.push_back(first + side * 2 + corner);
    }
}

}  // namespace

void MeshPart::SmoothNormals() {
    for (Vertex& vertex : vertices) vertex.normal = {};
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices[indices[i]];
        Vertex& b = vertices[indices[i + 1]];
        Vertex& c = vertices[indices[i + 2]];
        // Its length is twice the triangle's area, so large faces weigh more and collapsed ones
        // add nothing.
        const QVector3D face = QVector3D::crossProduct(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += face;
    }
    for (Vertex& vertex : vertices) {
        const float length = vertex.normal.length();
        // A vertex that no face uses, or whose faces cancel out, gets a fixed unit normal.
        vertex.normal = length > 0 ? vertex.normal / length : QVector3D(0, 0, 1);
    }
}

std::shared_ptr<const Mesh> Mesh::Cylinder() {
    static const auto cylinder = [] {
        MeshPart part;
        // A radius of 0 closes the lid. Lids and side share no vertices, which keeps the rim
        // sharp.
        AddBand(part, {1, 0}, {1, 0.5F}, 1);
        AddBand(part, {1, 0.5F}, {-1, 0.5F}, 0);
        AddBand(part, {-1, 0.5F}, {-1, 0}, -1);
        return std::make_shared<const Mesh>(Mesh{{std::move(part)}});
    }();
    return cylinder;
}

std::vector<Vertex> PlaceVertices(std::span<const Vertex> vertices, const QMatrix4x4& matrix,
                                  std::span<const QMatrix4x4> joints) {
    std::vector<Vertex> placed(vertices.begin(), vertices.end());
    if (joints.empty()) {
        const Affine rigid(matrix);
        for (Vertex& vertex : placed) rigid.Carry(vertex);
        return placed;
    }

    std::vector<Affine> palette;
    palette.reserve(joints.size());
    for (const QMatrix4x4& joint : joints) palette.emplace_back(matrix * joint);
    for (Vertex& vertex : placed) {
        Affine blend;
        for (int i = 0; i < 4; ++i) {
            // Slots of weight 0 are skipped, so their joint index is not looked up; the others
            // must lie within the palette.
            if (vertex.weights[i] != 0) blend.Add(palette[vertex.joints[i]], vertex.weights[i]);
        }
        blend.Carry(vertex);
    }
    return placed;
}

}  // namespace tovrel
