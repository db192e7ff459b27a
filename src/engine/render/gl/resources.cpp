/*
 * Wraps the GL objects that drawing needs: shader programs, off-screen targets, a shadow map and a
 * cache of textures. They work on the current context and its bindings, so making or binding a
 * target, shadow map or texture changes what later GL calls act on. A program or target that the
 * driver refuses is deleted before Error is thrown.
 */
#include "engine/render/gl/resources.h"

#include "engine/render/gl/context.h"

namespace tovrel::gl {
namespace {

constexpr int Samples = 4;
constexpr std::size_t TexturesKept = 24;

// A compile error is not looked at here; it makes the link fail, which the Program constructor
// reports.
void Attach(GLuint program, GLenum stage, const QByteArray& defines, const char* source) {
    const std::array<const char*, 3> pieces{"#version 300 es\nprecision highp float;\n", defines.constData(), source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // The shader stays alive while it is attached, so this only marks it to go with the program.
    glDeleteShader(shader);
}

void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, int samples, QSize size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width(), size.height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void SetSampling(GLint shrinking, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GLuint Upload(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.constBits());
    glGenerateMipmap(GL_TEXTURE_2D);
    return id;
}

}  // namespace

Program::Program(const QByteArray& defines, const char* vertexSource, const char* fragmentSource)
    : id_(glCreateProgram()) {
    Attach(id_, GL_VERTEX_SHADER, defines, vertexSource);
    Attach(id_, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;

    std::array<char, 512> reason{};
    glGetProgramInfoLog(id_, reason.size(), nullptr, reason.data());
    glDeleteProgram(id_);
    throw Error(std::string("the graphics driver refused a shader: ") + reason.data());
}

Target::Target(QSize size, bool multisampled) : size_(size), multisampled_(multisampled) {
    glGenFramebuffers(framebuffers_.size(), framebuffers_.data());
    glGenRenderbuffers(renderbuffers_.size(), renderbuffers_.data());
    // The samples cannot be read directly, so a multisampled target gets a second, single-sampled
    // framebuffer that ReadInto resolves into.
    if (multisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[1]);
        AttachStorage(renderbuffers_[2], GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, size);
    }
    // Back to the first framebuffer, which the attachments and the completeness check below act
    // on.
    Bind();
    const int samples = multisampled ? Samples : 0;
    AttachStorage(renderbuffers_[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, size);
    AttachStorage(renderbuffers_[1], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    // The destructor does not run for an object whose constructor throws.
    Release();
    throw Error("the picture is too large for the graphics driver");
}

Target::~Target() {
    Release();
}

void Target::Release() {
    glDeleteFramebuffers(framebuffers_.size(), framebuffers_.data());
    glDeleteRenderbuffers(renderbuffers_.size(), renderbuffers_.data());
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[0]);
}

void Target::ReadInto(QImage& image, QRect area) const {
    const int width = area.width();
    const int height = area.height();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers_[0]);
    if (multisampled_) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers_[1]);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers_[1]);
    }
    // Only the area is written, so rows must step by the whole image: in one 800 pixels wide, an
    // area at (100, 50) starts 400 bytes into row 50 and each next row lies 3200 bytes on.
    glPixelStorei(GL_PACK_ROW_LENGTH, image.width());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.scanLine(area.y()) + qsizetype{4} * area.x());
}

ShadowMap::ShadowMap() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, Side, Side);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Lookups then return the result of a depth comparison instead of the depth, as the shader's
    // sampler2DShadow requires.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
}

void ShadowMap::BindAsTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, Side, Side);
}

void ShadowMap::BindAsTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
}

// The list runs from the latest used to the longest unused. A texture is recognised by its
// revision, not its address, so changed pixels are uploaded again only if the revision changes
// too.
void TextureCache::Bind(int unit, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    const auto found = std::ranges::find(recent_, texture.Revision(), &Entry::revision);
    if (found != recent_.end()) {
        recent_.splice(recent_.begin(), recent_, found);
    } else {
        recent_.push_front({texture.Revision(), Upload(texture.Pixels())});
    }
    // The entry wanted now is at the front, so eviction cannot take it.
    if (recent_.size() > TexturesKept) {
        glDeleteTextures(1, &recent_.back().id);
        recent_.pop_back();
    }
    glBindTexture(GL_TEXTURE_2D, recent_.front().id);
    // Set on every bind, because a cached texture may be wanted with other settings than last
    // time; the mipmaps exist either way.
    SetSampling(texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

}  // namespace tovrel::gl
