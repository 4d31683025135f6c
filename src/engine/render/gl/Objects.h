#pragma once

#include <span>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

/// The half of the renderer that needs a context. Nothing outside engine/render includes it.
namespace engine::gl {

/// Owns one GL object.
template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &_name); }
    ~Name() { Delete(1, &_name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};
using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;

/// Where every program finds its textures.
enum TextureUnit { kMainUnit, kShadowUnit };

class Program {
public:
    /// Compiles one source as both stages, with VERTEX or FRAGMENT defined. Throws with the compiler's message.
    explicit Program(const std::string& source);
    ~Program() { glDeleteProgram(_name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_name); }
    [[nodiscard]] GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

private:
    GLuint _name;
};

/// Vertices and indices on the GPU.
class Geometry {
public:
    /// Whole numbers reach the shader as fractions of their range.
    struct Attribute {
        GLint size;
        GLenum type;
        size_t offset;
    };

    /// The attributes take their locations in order.
    Geometry(size_t stride, std::initializer_list<Attribute> attributes);

    template <class T>
    void Upload(const std::vector<T>& vertices, std::span<const uint32_t> indices, GLenum usage) {
        Upload(std::as_bytes(std::span(vertices)), indices, usage);
    }
    void Draw(size_t firstIndex, size_t indexCount) const;

private:
    void Upload(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage);

    VertexArray _array;
    Buffer _vertices;
    Buffer _indices;
};

/// A picture in memory to draw into.
class Target {
public:
    struct Format {
        Vec2Int size;
        bool color = true;
        bool depth = true;
        int samples = 0;
        bool operator==(const Format&) const = default;
    };

    /// Throws when the driver cannot make it.
    explicit Target(const Format& wanted);

    /// Draws into all of it from now on.
    void Bind() const;
    /// Copies the colours, resolving any samples, or a depth target's depths; leaves `destination` bound.
    void CopyTo(GLuint destination) const;

    const Format format;
    Framebuffer framebuffer;
    /// The colours, or without any the depths, set up for comparing. Unused with samples.
    TextureName texture;

private:
    Renderbuffer _sampledColor;
    Renderbuffer _depth;
};

void BindTexture(TextureUnit unit, GLuint texture);
/// Filters the bound texture smoothly.
void SetSampling(bool repeat, bool mipmaps);

inline void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}
inline Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace engine::gl
