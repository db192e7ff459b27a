#pragma once

#include <list>

#include <GLES3/gl3.h>
#include <QImage>
#include <QMatrix4x4>

#include "engine/render/texture.h"

// Objects of the current graphics context.

namespace tovrel::gl {

class Program {
public:
    /// `defines` precede both sources. Throws Error.
    Program(const QByteArray& defines, const char* vertexSource, const char* fragmentSource);

    void Use() const { glUseProgram(id_); }
    void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, QVector3D v) const { glUniform3f(Find(name), v.x(), v.y(), v.z()); }
    void Set(const char* name, const QMatrix4x4& m) const {
        glUniformMatrix4fv(Find(name), 1, GL_FALSE, m.constData());
    }

private:
    GLint Find(const char* name) const { return glGetUniformLocation(id_, name); }

    GLuint id_;
};

/// Colour and depth to draw into, and the way from there to an image.
class Target {
public:
    /// Throws Error.
    Target(QSize size, bool multisampled);
    ~Target();
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    QSize Size() const { return size_; }
    bool IsMultisampled() const { return multisampled_; }
    void Bind() const;
    /// Copies the pixels at the target's origin, byte for byte, into `area` of an image of 32 bits a pixel.
    void ReadInto(QImage& image, QRect area) const;

private:
    void Release();

    QSize size_;
    bool multisampled_;
    std::array<GLuint, 2> framebuffers_{};
    std::array<GLuint, 3> renderbuffers_{};
};

/// The depths that the key light sees.
class ShadowMap {
public:
    static constexpr int Side = 512;

    ShadowMap();

    void BindAsTarget() const;
    void BindAsTexture(int unit) const;

private:
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
};

/// Keeps the textures that were used last on the graphics device.
class TextureCache {
public:
    void Bind(int unit, const Texture& texture);

private:
    struct Entry {
        std::uint64_t revision;
        GLuint id;
    };

    std::list<Entry> recent_;
};

}  // namespace tovrel::gl
