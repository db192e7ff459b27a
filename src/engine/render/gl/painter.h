/*
 * Declares the renderer that turns surfaces and a shot into an image, with the GL objects it keeps
 * from one draw to the next.
 */
#pragma once

#include <map>

#include "engine/render/gl/context.h"
#include "engine/render/gl/resources.h"
#include "engine/render/picture.h"

namespace tovrel::gl {

/// Draws pictures on the thread that made it. Throws Error.
class Painter {
public:
    Painter();
    ~Painter();

    QImage Draw(const std::vector<Surface>& surfaces, const Shot& shot);

private:
    struct Buffers {
        GLuint array = 0;
        // Vertices, then indices.
        std::array<GLuint, 2> data{};
    };

    void Upload(const std::vector<Surface>& surfaces);
    void DrawTriangles(const std::vector<Surface>& surfaces, std::size_t index) const;
    void DrawShadows(const std::vector<Surface>& surfaces, const QMatrix4x4& toShadow) const;
    const Program& UseMaterial(const Material& material, const Shot& shot);
    const Target& TargetFor(QSize size, bool multisampled);

    // Stays the first member, so that it is built before the members whose constructors call GL
    // and destroyed after them.
    Context context_;
    Program depthProgram_;
    ShadowMap shadowMap_;
    TextureCache textures_;
    std::map<QByteArray, Program> programs_;
    std::vector<Buffers> buffers_;
    std::list<Target> targets_;
};

}  // namespace tovrel::gl
