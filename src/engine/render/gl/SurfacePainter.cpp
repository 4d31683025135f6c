/*
 * Turns a surface's material, mesh and surroundings into feature bits, which choose the defines
 * put before the shader source and key the map of compiled variants. The public draws differ in
 * the bits they begin with and meet in DrawWith, which adds the mesh's own, sets the uniforms and
 * draws.
 */
#include "engine/render/gl/SurfacePainter.h"

#include <fmt/core.h>

#include "engine/render/JointedRenderer.h"
#include "engine/render/gl/FrameBlock.h"
#include "engine/render/gl/SurfaceShader.h"

namespace engine::gl {
namespace {

enum Feature : unsigned {
    kDepthOnly = 1 << 0,
    kJointed = 1 << 1,
    kSways = 1 << 2,
    kLit = 1 << 3,
    kFlat = 1 << 4,
    kLamplit = 1 << 5,
    kShadowed = 1 << 6,
    kTextured = 1 << 7,
    kBlended = 1 << 8,
    kWater = 1 << 9,
    kDoubleSided = 1 << 10,
    kPlain = 1 << 11,
};
// Indexed by bit number, so the order must follow Feature: kLit is 1 << 3 and "LIT" stands at
// index 3.
constexpr std::array kFeatureNames{"DEPTH_ONLY", "JOINTED",  "SWAYS",   "LIT",   "FLAT",         "LAMPLIT",
                                   "SHADOWED",   "TEXTURED", "BLENDED", "WATER", "DOUBLE_SIDED", "PLAIN"};

std::string SourceWith(unsigned features) {
    std::string source = fmt::format("#define JOINTS {}\n", JointedRenderer::kMaxJoints);
    for (size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
        if (features & 1U << bit) source += fmt::format("#define {}\n", kFeatureNames[bit]);
    }
    return source + FrameBlock::Declaration() + kSurfaceShader;
}

unsigned FeaturesOf(const DrawList::Surface& surface, const Lighting& lighting) {
    const Material& material = *surface.material;
    unsigned features = 0;
    if (material.mainTexture) features |= kTextured;
    if (material.IsTransparent()) features |= kBlended;
    if (material.shader == Shader::Unlit) return features;
    if (material.shader == Shader::Outline) return features | kFlat;

    const auto reaches = [&](const Lighting::Lamp& lamp) {
        return surface.bounds.Intersects({lamp.position, Vec3(lamp.range)});
    };
    if (std::ranges::any_of(lighting.lamps, reaches)) features |= kLamplit;
    if (surface.shadowed) features |= kShadowed;
    if (material.shader == Shader::Water) features |= kWater;
    if (material.doubleSided) features |= kDoubleSided;
    return features | kLit;
}

// Sends the top three rows of each pose as vec4s. glm indexes by column first, so cell 7 is
// pose[3][1], the y of the translation. At most kMaxJoints poses fit.
void SetPoses(GLint location, std::span<const Mat4> poses) {
    std::array<float, JointedRenderer::kMaxJoints * 12> rows;
    float* next = rows.data();
    for (const Mat4& pose : poses) {
        for (int cell = 0; cell < 12; ++cell) *next++ = pose[cell % 4][cell / 4];
    }
    glUniform4fv(location, static_cast<GLsizei>(poses.size() * 3), rows.data());
}

void SetMaterial(GLint location, const Material& material) {
    // Laid out as the shader's uMaterial. An additive blend has coverage 0, so the alpha written
    // is 0 and blending with one minus alpha keeps all that lay behind.
    const Vec4 values[] = {
        {Rgb(material.color), material.color.a},
        {Rgb(material.emission), material.blend == Blend::Additive ? 0 : 1},
        {material.gloss, material.rim, material.fog ? 1 : 0, 0},
        {material.mainTextureScale, material.mainTextureOffset},
    };
    glUniform4fv(location, std::size(values), &values[0].x);
}

}  // namespace

SurfacePainter::Variant::Variant(unsigned features) : program(SourceWith(features)) {}

void SurfacePainter::Draw(const DrawList& list, const DrawList::Surface& surface, const Lighting& lighting) {
    if (surface.material->mainTexture) _gpu.Bind(*surface.material->mainTexture);
    DrawWith(FeaturesOf(surface, lighting), list, surface);
}

void SurfacePainter::DrawCaster(const DrawList& list, const DrawList::Surface& surface) {
    DrawWith(kDepthOnly, list, surface);
}

void SurfacePainter::DrawPlain(const DrawList& list, const DrawList::Surface& surface, Color color) {
    DrawWith(kPlain, list, surface, color);
}

void SurfacePainter::DrawWith(unsigned features, const DrawList& list, const DrawList::Surface& surface,
                              std::optional<Color> plain) {
    const GpuMesh& mesh = _gpu.meshes.Of(*surface.mesh);
    // The starts have one entry more than there are parts: with 3 entries, parts 0 and 1 can be
    // drawn and 2 is skipped.
    if (surface.subMesh + 1 >= mesh.starts.size()) return;
    // Added for every kind of draw, so a shadow or plain shape bends as the lit mesh does.
    if (mesh.sways) features |= kSways;
    if (surface.poseCount > 1) features |= kJointed;

    const Variant& variant = _variants.try_emplace(features, features).first->second;
    const std::span<const Mat4> poses(&list.poses[surface.firstPose], surface.poseCount);
    const Material& material = *surface.material;
    variant.program.Use();
    SetPoses(variant.pose, poses);
    // Without joints the uniform has location -1, which GL ignores.
    glUniform1i(variant.lastJoint, static_cast<GLint>(poses.size() - 1));
    SetMaterial(variant.material, material);
    // Overwrites only the first vector, uColor, so it must follow SetMaterial.
    if (plain) glUniform4fv(variant.material, 1, &plain->r);

    // Clockwise is the front here. A mirroring pose turns the winding round and an outline shows
    // its back faces, so the two together cancel out.
    const bool mirrored = glm::determinant(glm::mat3(poses.front())) < 0;
    Switch(GL_CULL_FACE, !material.doubleSided);
    glFrontFace(mirrored != (material.shader == Shader::Outline) ? GL_CCW : GL_CW);
    const size_t first = mesh.starts[surface.subMesh];
    _gpu.Draw(mesh.geometry, first, mesh.starts[surface.subMesh + 1] - first);
}

}  // namespace engine::gl
