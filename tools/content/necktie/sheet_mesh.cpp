/*
 * Samples a function over a grid of shares and joins the samples into one surface with smooth
 * normals.
 */
#include "content/necktie/sheet_mesh.h"

namespace tovrel::content {

Surface SheetMesh(int columns, int rows, Material material, const std::function<Vertex(float, float)>& at) {
    MeshPart part;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            part.vertices.push_back(at(float(column) / float(columns), float(row) / float(rows)));
            if (row == rows || column == columns) continue;
            const auto here = std::uint32_t(part.vertices.size() - 1);
            // A row holds columns + 1 vertices: with 2 columns, vertex 0 gets the triangles 0, 3,
            // 1 and 1, 3, 4.
            const auto next = here + columns + 1;
            part.indices.insert(part.indices.end(), {here, next, here + 1, here + 1, next, next + 1});
        }
    }
    part.SmoothNormals();
    return {std::move(part.vertices), std::move(part.indices), std::move(material)};
}

}  // namespace tovrel::content
