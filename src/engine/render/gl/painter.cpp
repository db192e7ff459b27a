/*
 * Renders surfaces to a QImage with OpenGL ES. A draw works out the framing, uploads the geometry,
 * fills the shadow map if the shot wants shadows, shades the surfaces into an off-screen target
 * and copies that into the part of the image the surfaces can touch. The passes share GL state:
 * the shadow pass leaves its own framebuffer, viewport and winding behind, so the main pass sets
 * all three again. Buffers, programs, textures and targets outlast a draw and are reused by the
 * next.
 */
#include "engine/render/gl/painter.h"

#include "engine/render/gl/framing.h"
#include "engine/render/gl/shaders.h"

namespace tovrel::gl {
namespace {

enum Unit { ColorUnit, NormalUnit, ShadowUnit };

constexpr std::size_t TargetsKept = 4;
constexpr int TargetStep = 128;
constexpr QVector3D FillLightDirection(0.8F, -0.35F, 0.49F);
/// In texels of the shadow map.
constexpr float ShadowBlur = 1.2F;
constexpr float ShadowLift = 2.2F;

QVector3D Rgb(Color color) {
    return {color.r, color.g, color.b};
}

bool HasPixels(const std::shared_ptr<Texture>& texture) {
    return texture && !texture->Pixels().isNull();
}

void DescribeAttribute(GLuint location, int components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // GL takes the offset into the bound buffer in the place of a pointer.
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

template <class T>
void Fill(GLenum kind, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

void Cull(const Material& material) {
    (material.doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
}

void SetView(const Program& program, const Shot& shot, const Framing& framing) {
    const QVector3D toEye = shot.rotation * QVector3D(0, 0, 1);
    const QVector3D light = Rgb(shot.lighting.color);
    program.Set("toClip", framing.toClip);
    program.Set("toShadow", framing.toShadow);
    program.Set("shadowBlur", ShadowBlur / ShadowMap::Side);
    // The map is Side texels across shadowSpan, so this turns texels into world units: a span of
    // 10 gives 2.2 * 10 / 512, about 0.043. The blur above stays in texture coordinates, where the
    // whole map is 1 wide.
    program.Set("shadowLift", ShadowLift * framing.shadowSpan / ShadowMap::Side);
    program.Set("toEye", toEye);
    program.Set("toKey", framing.toKeyLight);
    program.Set("toFill", shot.lighting.rotation * FillLightDirection);
    // One eye direction serves the whole picture, so the halfway vector is the same for every
    // pixel and need not be worked out in the shader.
    program.Set("halfway", (toEye + framing.toKeyLight).normalized());
    program.Set("lightColor", light * light * shot.lighting.intensity);
}

}  // namespace

Painter::Painter() : depthProgram_({}, DepthVertexShader, DepthFragmentShader) {
    glEnable(GL_DEPTH_TEST);
    // Takes effect only while DrawShadows has GL_POLYGON_OFFSET_FILL enabled.
    glPolygonOffset(1.5F, 4);
}

Painter::~Painter() {
    // The targets delete GL objects when the members are destroyed after this body, which needs
    // the context current.
    context_.MakeCurrent();
}

QImage Painter::Draw(const std::vector<Surface>& surfaces, const Shot& shot) {
    QImage image(shot.size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    const QRgb background = qPremultiply(shot.lens.background.ToQColor().rgba());
    image.fill(background);
    const Framing framing(surfaces, shot);
    if (framing.area.isEmpty()) return image;

    context_.MakeCurrent();
    Upload(surfaces);
    if (shot.lighting.shadows) DrawShadows(surfaces, framing.toShadow);

    const Target& target = TargetFor(framing.area.size(), !shot.draft);
    target.Bind();
    glViewport(0, 0, framing.area.width(), framing.area.height());
    const Color clear = Color::Bytes(qRed(background), qGreen(background), qBlue(background), qAlpha(background));
    // The shader writes blue into the red channel, so the clear colour is swapped the same way;
    // otherwise the drawn area would show a background with red and blue exchanged.
    glClearColor(clear.b, clear.g, clear.r, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The picture is drawn upside down.
    glFrontFace(GL_CW);
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        SetView(UseMaterial(surfaces[i].material, shot), shot, framing);
        DrawTriangles(surfaces, i);
    }
    target.ReadInto(image, framing.area);
    return image;
}

void Painter::Upload(const std::vector<Surface>& surfaces) {
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        if (i == buffers_.size()) {
            Buffers& made = buffers_.emplace_back();
            glGenVertexArrays(1, &made.array);
            glGenBuffers(made.data.size(), made.data.data());
        }
        // The index buffer binding and the attribute layout are recorded in the bound vertex
        // array, so it must be bound before the buffers are filled and described.
        glBindVertexArray(buffers_[i].array);
        Fill(GL_ARRAY_BUFFER, buffers_[i].data[0], surfaces[i].vertices);
        Fill(GL_ELEMENT_ARRAY_BUFFER, buffers_[i].data[1], surfaces[i].indices);
        DescribeAttribute(0, 3, offsetof(Vertex, position));
        DescribeAttribute(1, 3, offsetof(Vertex, normal));
        DescribeAttribute(2, 2, offsetof(Vertex, uv));
        DescribeAttribute(3, 3, offsetof(Vertex, tint));
    }
}

// Needs an Upload of the same surfaces first, since the index picks both the surface and its
// buffers.
void Painter::DrawTriangles(const std::vector<Surface>& surfaces, std::size_t index) const {
    Cull(surfaces[index].material);
    glBindVertexArray(buffers_[index].array);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(surfaces[index].indices.size()), GL_UNSIGNED_INT, nullptr);
}

void Painter::DrawShadows(const std::vector<Surface>& surfaces, const QMatrix4x4& toShadow) const {
    shadowMap_.BindAsTarget();
    glClear(GL_DEPTH_BUFFER_BIT);
    glFrontFace(GL_CCW);
    glEnable(GL_POLYGON_OFFSET_FILL);
    depthProgram_.Use();
    depthProgram_.Set("toClip", toShadow);
    for (std::size_t i = 0; i < surfaces.size(); ++i) DrawTriangles(surfaces, i);
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadowMap_.BindAsTexture(ShadowUnit);
}

const Program& Painter::UseMaterial(const Material& material, const Shot& shot) {
    QByteArray defines;
    if (!material.unlit) defines += "#define LIT\n";
    if (shot.lighting.shadows) defines += "#define SHADOWS\n";
    if (shot.draft) defines += "#define DRAFT\n";
    if (HasPixels(material.texture)) {
        defines += "#define TEXTURE\n";
        textures_.Bind(ColorUnit, *material.texture);
    }
    if (HasPixels(material.normalMap)) {
        defines += "#define NORMAL_MAP\n";
        textures_.Bind(NormalUnit, *material.normalMap);
    }

    // The defines are both the key and the text put before the sources, so a program is built only
    // the first time its combination of switches turns up.
    const Program& program =
        programs_.try_emplace(defines, defines, SurfaceVertexShader, SurfaceFragmentShader).first->second;
    const float smoothness = 1 - material.roughness;
    program.Use();
    program.Set("colorMap", ColorUnit);
    program.Set("normalMap", NormalUnit);
    program.Set("shadowMap", ShadowUnit);
    program.Set("color", Rgb(material.color));
    // Roughness 0 gives 94, 0.5 gives 26.5 and 1 gives 4.
    program.Set("gloss", 4 + 90 * smoothness * smoothness);
    program.Set("shine", 0.45F * smoothness);
    program.Set("metallic", material.metallic);
    return program;
}

// Looks for a kept target that covers the size and has at most twice the rounded area, or makes
// one. A size of 300 by 200 rounds to 384 by 256, so a 512 by 384 target just passes. The
// reference holds until a later call drops that target.
const Target& Painter::TargetFor(QSize size, bool multisampled) {
    const auto roundUp = [](int side) { return (side + TargetStep - 1) / TargetStep * TargetStep; };
    const QSize rounded(roundUp(size.width()), roundUp(size.height()));
    // A target is cleared whole, so one that is much too large costs more than making another.
    const auto suits = [&](const Target& target) {
        const QSize has = target.Size();
        return target.IsMultisampled() == multisampled && has.boundedTo(size) == size &&
               has.width() * has.height() <= 2 * rounded.width() * rounded.height();
    };
    if (const auto found = std::ranges::find_if(targets_, suits); found != targets_.end()) {
        targets_.splice(targets_.begin(), targets_, found);
    } else {
        targets_.emplace_front(rounded, multisampled);
    }
    // The target in use is at the front, so dropping the last one cannot touch it.
    if (targets_.size() > TargetsKept) targets_.pop_back();
    return targets_.front();
}

}  // namespace tovrel::gl
