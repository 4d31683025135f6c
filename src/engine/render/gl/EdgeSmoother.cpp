/*
 * Draws one triangle over the whole bound target, and its fragment shader averages two reads of
 * the source taken along the local edge. The source must be a colour target without samples, since
 * only that kind fills its colour texture.
 */
#include "engine/render/gl/EdgeSmoother.h"

namespace engine::gl {
namespace {

// In a flat area `along` is zero and the pixel is copied unchanged. A level edge with a luma step
// of 0.5 gives 0.5 / 0.025 = 20, clamped to 3, so the reads lie 0.9 texels to either side.
constexpr const char* kShader = R"(
#ifdef VERTEX
layout(location = 0) in vec2 aPlace;
out vec2 vUv;
void main() {
    gl_Position = vec4(aPlace * 2.0 - 1.0, 0.0, 1.0);
    vUv = aPlace;
}
#else
uniform sampler2D uMain;
uniform vec2 uTexel;
in vec2 vUv;
out vec4 oColor;
void main() {
    // Pixels are shaded in blocks of 2x2. Each reads the mean at its outer corner, so the differences across the
    // block give the slope of 4x4 pixels for one read apiece.
    vec2 outwards = fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0;
    outwards.y *= dFdy(outwards.y);  // on a window of odd height the blocks begin at the other row
    float luma = dot(textureLod(uMain, vUv + outwards * uTexel, 0.0).rgb, vec3(0.3, 0.55, 0.15));
    vec2 along = vec2(-dFdy(luma), dFdx(luma));
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.025), -3.0, 3.0) * 0.3 * uTexel;
    oColor = (textureLod(uMain, vUv + along, 0.0) + textureLod(uMain, vUv - along, 0.0)) * 0.5;
}
#endif
)";

}  // namespace

EdgeSmoother::EdgeSmoother(Gpu& gpu) : _gpu(gpu), _program(kShader), _triangle(sizeof(Vec2), {{2, GL_FLOAT, 0}}) {
    constexpr uint32_t kIndices[] = {0, 1, 2};
    // Reaching to 2 makes the triangle cover the whole unit square, with no diagonal seam to break
    // the 2x2 blocks.
    _triangle.Upload(std::vector<Vec2>{{0, 0}, {2, 0}, {0, 2}}, kIndices, GL_STATIC_DRAW);
}

void EdgeSmoother::Draw(const Target& source) {
    for (const GLenum capability : {GL_CULL_FACE, GL_DEPTH_TEST, GL_BLEND}) glDisable(capability);
    const Vec2 texel = 1.0f / Vec2(source.format.size);
    _program.Use();
    glUniform2f(_program.Uniform("uTexel"), texel.x, texel.y);
    BindTexture(kMainUnit, source.texture);
    _gpu.Draw(_triangle, 0, 3);
    // Unbound so that the source can be drawn into again without still being bound for reading.
    BindTexture(kMainUnit, 0);
}

}  // namespace engine::gl
