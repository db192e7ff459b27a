/*
 * Builds a small skinned model in code, so that tests need no asset file. Bar shapes and weights
 * the two meshes, Striped paints their textures, SampleModel joins them to a skeleton and a clip,
 * and SampleBundle packs the result as bytes.
 */
#include "support/sample_model.h"

#include "engine/render/gltf.h"

namespace tovrel {
namespace {

MeshPart Bar(float z) {
    // A copy, so the shared cylinder keeps its own vertices.
    MeshPart part = Mesh::Cylinder()->parts.front();
    for (Vertex& vertex : part.vertices) {
        vertex.position = vertex.position * QVector3D(0.4F, 1, 0.4F) + QVector3D(0, 0, z);
        // Each vertex follows one joint fully: the upper half joint 1, "Head", and the rest joint
        // 0, "Foot". Moving "Head" therefore stretches the bar between them.
        vertex.joints[0] = vertex.position.y() > 0 ? 1 : 0;
        vertex.weights[0] = 1;
    }
    return part;
}

std::shared_ptr<Material> Striped(const QString& name, QRgb yarn, QRgb tracer) {
    QImage pixels(4, 4, QImage::Format_RGB32);
    pixels.fill(yarn);
    // Only pixel row 0 gets the tracer colour; the other three rows stay yarn.
    for (int x = 0; x < 4; ++x) pixels.setPixel(x, 0, tracer);
    return std::make_shared<Material>(Material{.name = name, .texture = Texture::Make(pixels, name)});
}

}  // namespace

Model SampleModel(float seconds) {
    Model model;
    model.nodes = {
        {.name = "Foot"},
        {.name = "Head", .parent = 0},
        {.name = "Bars",
         .mesh = std::make_shared<Mesh>(Mesh{{Bar(0.3F), Bar(-0.3F)}}),
         .materials = {Striped("Yellow", 0xFFF0C020, 0xFF2040C0), Striped("Green", 0xFF20C040, 0xFFC02020)},
         .skin = Skin{{0, 1}, {{}, {}}}},
    };
    // With 0 seconds both keys would fall on the same time, so no clip is made.
    if (seconds > 0) {
        const AnimationChannel lean{.node = 1, .times = {0, seconds}, .values = {{0, 0, 0, 0}, {0, 0, 1, 0}}};
        model.clips.push_back({"Tie", {lean}});
    }
    return model;
}

QByteArray SampleBundle(float seconds, const QString& address) {
    return PackBundle({WriteGlb(SampleModel(seconds)), address});
}

}  // namespace tovrel
