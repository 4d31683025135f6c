/*
 * Wraps the GL objects that the painters build on: shader programs, vertex and index buffers, and
 * framebuffers to draw into. They work through GL's global bindings, so the order of calls
 * matters: an object is bound first and then changed, and many calls leave it bound. Programs and
 * targets report failure by throwing from their constructors.
 */
#include "engine/render/gl/Objects.h"

#include <stdexcept>

#include <fmt/core.h>

namespace engine::gl {
namespace {

constexpr GLsizei kLongestMessage = 2048;

/// Returns the compiler's message.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    // One source serves both stages, told apart by the macro. GLSL wants the version on the first
    // line, and fragment shaders in ES have no default precision for floats.
    const std::string text = fmt::format("#version 300 es\n#define {}\nprecision highp float;\n{}",
                                         stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", source);
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    char message[kLongestMessage] = {};
    glGetShaderInfoLog(shader, kLongestMessage, nullptr, message);
    glAttachShader(program, shader);
    // Only marks the shader; GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
    // A failed compilation is not reported here: it makes the link fail, and `Program` then puts
    // this text in its exception.
    return message;
}

void AttachRenderbuffer(GLuint buffer, GLenum attachment, GLenum storage, const Target::Format& format) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Asking for more samples than the driver allows is an error, hence the minimum. Colour and
    // depth both come through here with one format, so their sample counts agree, as a complete
    // framebuffer requires.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(format.samples, mostSamples), storage, format.size.x,
                                     format.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void AttachTexture(GLuint texture, GLenum attachment, GLenum storage, Vec2Int size) {
    BindTexture(kMainUnit, texture);
    // This storage is immutable: a target of another size needs a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, size.x, size.y);
    SetSampling(false, false);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

}  // namespace

Program::Program(const std::string& source) : _name(glCreateProgram()) {
    std::string messages = AttachStage(_name, GL_VERTEX_SHADER, source);
    messages += AttachStage(_name, GL_FRAGMENT_SHADER, source);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        char message[kLongestMessage] = {};
        glGetProgramInfoLog(_name, kLongestMessage, nullptr, message);
        // Deleted by hand, since a constructor that throws never gets its destructor run.
        glDeleteProgram(_name);
        throw std::runtime_error(fmt::format("the graphics driver refused a shader: {}{}", messages, message));
    }
    // `glUniform1i` writes to the program in use, so this must come first.
    Use();
    glUniform1i(Uniform("uMain"), kMainUnit);
    glUniform1i(Uniform("uShadowMap"), kShadowUnit);
}

Geometry::Geometry(size_t stride, std::initializer_list<Attribute> attributes) {
    // The vertex array records the index buffer and the attributes bound after it, so it must be
    // bound first.
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Types other than float are normalised, so a byte of 255 arrives as 1.0. The call also
        // ties the attribute to the buffer now bound to `GL_ARRAY_BUFFER`.
        glVertexAttribPointer(location++, attribute.size, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
    }
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage) {
    glBindVertexArray(_array);
    // The array brings back its index buffer but not this binding, so only the vertex buffer is
    // bound again.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void Geometry::Draw(size_t firstIndex, size_t indexCount) const {
    glBindVertexArray(_array);
    // The offset is in bytes: first index 12 becomes 48.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

// Takes one of three shapes: a depth texture alone, a multisampled colour buffer that must be
// copied out with `CopyTo` before it can be read as a texture, or a plain colour texture.
Target::Target(const Format& wanted) : format(wanted) {
    Bind();
    if (!format.color) {
        AttachTexture(texture, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, format.size);
        // Makes shadow samplers return a comparison. In ES 3.0 a depth texture with linear
        // filtering is incomplete without it.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    } else if (format.samples > 0) {
        AttachRenderbuffer(_sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, format);
    } else {
        AttachTexture(texture, GL_COLOR_ATTACHMENT0, GL_RGBA8, format.size);
    }
    // Depth goes to a renderbuffer here, so it serves the depth test but cannot be sampled.
    if (format.color && format.depth) AttachRenderbuffer(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, format);
    BindTexture(kMainUnit, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(
            fmt::format("the graphics driver cannot draw {}x{} pixels", format.size.x, format.size.y));
    }
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, format.size.x, format.size.y);
}

void Target::CopyTo(GLuint destination) const {
    const Vec2Int size = format.size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Resolves the samples of a multisampled target. Both rectangles are equal, as a resolve
    // demands, and depth may only be copied with `GL_NEAREST`.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y,
                      format.color ? GL_COLOR_BUFFER_BIT : GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    // Leaves the destination bound for drawing, but the viewport stays as it was.
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

void BindTexture(TextureUnit unit, GLuint texture) {
    // The unit stays active afterwards, so the texture calls that follow act on this texture.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

// Applies to the texture bound to the active unit, so call `BindTexture` first.
void SetSampling(bool repeat, bool mipmaps) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace engine::gl
