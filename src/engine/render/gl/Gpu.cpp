/*
 * Makes the GPU's copies of meshes and textures, packing vertices into a smaller layout and
 * premultiplying pixels on the way. It also detects drivers that draw on the processor.
 */
#include "engine/render/gl/Gpu.h"

#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"

namespace engine::gl {
namespace {

// The attribute list in `GpuMesh` mirrors this layout; change them together.
struct PackedVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Pixel color;
    /// Glow, sway and joint.
    Pixel extras;
};

PackedVertex Pack(const Vertex& vertex) {
    // Glow and sway are clamped to 0..1 and stored in 255 steps.
    Pixel extras = Pixel::From({vertex.glow, vertex.sway});
    // Written as a raw byte, past the scaling in `From`. The attribute is normalised, so joint 3
    // reaches the shader as 3 / 255.
    extras.b = vertex.joint;
    return {vertex.position, vertex.normal, vertex.uv, Pixel::From(vertex.color), extras};
}

}  // namespace

bool IsSoftwareRenderer() {
    const GLubyte* text = glGetString(GL_RENDERER);
    // GL returns null here when no context is current.
    if (text == nullptr) throw std::logic_error("the renderer needs a current OpenGL ES context");
    const std::string_view name = reinterpret_cast<const char*>(text);
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* mark) { return name.find(mark) != std::string_view::npos; });
}

GpuMesh::GpuMesh(const Mesh& mesh)
    : geometry(sizeof(PackedVertex), {{3, GL_FLOAT, offsetof(PackedVertex, position)},
                                      {3, GL_FLOAT, offsetof(PackedVertex, normal)},
                                      {2, GL_FLOAT, offsetof(PackedVertex, uv)},
                                      {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color)},
                                      {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, extras)}}),
      starts{0} {
    std::vector<uint32_t> indices;
    for (const std::vector<uint32_t>& subMesh : mesh.subMeshes) {
        indices.insert(indices.end(), subMesh.begin(), subMesh.end());
        // Sub-meshes of 6 and 3 indices give 0, 6 and 9, so sub-mesh i spans entries i to i + 1.
        starts.push_back(indices.size());
    }
    // The emptiness test comes first because the maximum of an empty range is undefined.
    if (!indices.empty() && std::ranges::max(indices) >= mesh.vertices.size()) {
        Log::Error("a mesh of {} vertices uses vertex {}", mesh.vertices.size(), std::ranges::max(indices));
        // Leaves no ranges at all, so look at the size of `starts` before indexing it.
        starts.clear();
        return;
    }
    std::vector<PackedVertex> vertices(mesh.vertices.size());
    std::ranges::transform(mesh.vertices, vertices.begin(), Pack);
    sways = std::ranges::any_of(mesh.vertices, [](const Vertex& vertex) { return vertex.sway > 0; });
    geometry.Upload(vertices, indices, GL_STATIC_DRAW);
}

GpuTexture::GpuTexture(const Texture& texture) {
    std::span<const Pixel> pixels = texture.Pixels();
    // Declared outside the branch because `pixels` may point into it until the upload is done.
    std::vector<Pixel> converted;
    if (!texture.premultiplied) {
        converted.resize(pixels.size());
        std::ranges::transform(pixels, converted.begin(), &Pixel::Premultiplied);
        pixels = converted;
    }
    BindTexture(kMainUnit, name);
    // GL takes the first row as the bottom one, as `Texture` does, so nothing is flipped.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    SetSampling(texture.repeat, texture.mipmaps);
    // Must follow the upload, as the smaller levels are computed from level 0. Without them, the
    // mipmap filter would leave the texture incomplete.
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine::gl
