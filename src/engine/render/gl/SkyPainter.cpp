/*
 * Builds a grid over the whole screen once and colours it in the vertex shader at each draw. The
 * places go straight to clip space at depth 1, the far plane, so under the caller's less-or-equal
 * test the sky shows only where nothing nearer was drawn.
 */
#include "engine/render/gl/SkyPainter.h"

#include "engine/render/gl/FrameBlock.h"

namespace engine::gl {
namespace {

constexpr uint32_t kColumns = 12;
constexpr uint32_t kRows = 20;

constexpr const char* kShader = R"(
#ifdef VERTEX
layout(location = 0) in vec2 aPlace;
out vec3 vColor;
void main() {
    gl_Position = vec4(aPlace, 1.0, 1.0);
    vec3 ray = normalize(mat3(uScreenToRay) * vec3(aPlace, 1.0));
    float height = sqrt(ray.y * ray.y + 0.002) - 0.044;
    vec3 color = mix(uSkyHorizon.rgb, ray.y > 0.0 ? uSkyTop.rgb : uSkyBottom.rgb, 1.0 - exp2(-8.0 * height));
    float nearSun = max(dot(ray, uToSunlight.xyz), 0.0);
    color += uSunColor.rgb * uToSunlight.w * (0.3 * pow(nearSun, 5.0) + 0.9 * pow(nearSun, 40.0));
    // The fog is a layer: thin overhead, deep along the horizon.
    vColor = mix(uFog.rgb, color, Clearness(uFog.w * 16.0 / (height + 0.08)));
}
#else
in vec3 vColor;
out vec4 oColor;
void main() { oColor = vec4(vColor, 1.0); }
#endif
)";

}  // namespace

SkyPainter::SkyPainter(Gpu& gpu)
    : _gpu(gpu), _program(FrameBlock::Declaration() + kShader), _grid(sizeof(Vec2), {{2, GL_FLOAT, 0}}) {
    std::vector<Vec2> places;
    std::vector<uint32_t> indices;
    for (uint32_t row = 0; row <= kRows; ++row) {
        for (uint32_t column = 0; column <= kColumns; ++column) {
            const auto here = static_cast<uint32_t>(places.size());
            // The vertex one row of 13 further on. It is not added yet, but the upload waits for
            // the loops.
            const uint32_t above = here + kColumns + 1;
            // Maps the grid to -1 to 1: column 6 of 12 gives 0.5, then 0.
            places.push_back(Vec2(column, row) / Vec2(kColumns, kRows) * 2.0f - 1.0f);
            if (row == kRows || column == kColumns) continue;
            for (const uint32_t index : {here, above, above + 1, here, above + 1, here + 1}) indices.push_back(index);
        }
    }
    _grid.Upload(places, indices, GL_STATIC_DRAW);
}

void SkyPainter::Draw() {
    // The surfaces drawn before leave culling and winding as their last one needed them.
    glDisable(GL_CULL_FACE);
    _program.Use();
    _gpu.Draw(_grid, 0, kColumns * kRows * 6);
}

}  // namespace engine::gl
