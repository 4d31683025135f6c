/*
 * Builds three programs from one shader source and streams two sets of triangles through them. For
 * the quads, `UploadQuads` must run first, because `DrawQuads` finds its index ranges in
 * `_runStarts`; reordering the list's runs calls for a new upload. `DrawOverlay` uploads and draws
 * in one go.
 */
#include "engine/render/gl/FlatPainter.h"

#include <fmt/core.h>

#include "engine/render/gl/FrameBlock.h"

namespace engine::gl {
namespace {

using Corner = DrawList::Corner;

// Each variant outputs premultiplied colour. Quads in the world arrive premultiplied, hence the
// fog is scaled by alpha before mixing; overlay colours are multiplied here. An `aFogged` of 0
// makes the thickness 0 and the clearness 1, which leaves the colour as it is.
constexpr const char* kShader = R"(
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
#ifdef IN_WORLD
layout(location = 3) in float aFogged;
#endif
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
#ifdef IN_WORLD
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vColor = vec4(mix(uFog.rgb * aColor.a, aColor.rgb, Clearness(FogThickness(aPosition) * aFogged)), aColor.a);
#else
    gl_Position = vec4(aPosition.xy / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
#endif
}
#else
uniform sampler2D uMain;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
void main() {
#ifdef PLAIN
    oColor = vColor;
#else
    oColor = vColor * texture(uMain, vUv);
#endif
}
#endif
)";

void SetClip(const std::optional<Rect>& clip, Vec2 screenSize) {
    Switch(GL_SCISSOR_TEST, clip.has_value());
    // A batch without a clip also ends the clip of the batch before it.
    if (!clip) return;
    const Vec2Int low = glm::round(glm::clamp(clip->Min(), Vec2(0), screenSize));
    // Clamping to `low` keeps the size from going negative, which `glScissor` rejects. On a screen
    // 640 wide, a clip from 700 to 900 becomes 640 to 640 and shows nothing.
    const Vec2Int high = glm::round(glm::clamp(clip->Max(), Vec2(low), screenSize));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
}

}  // namespace

// Attributes take locations in the order listed, which must match the shader's. The overlay feeds
// two floats to the three of `aPosition`, and GL fills in z as 0.
FlatPainter::FlatPainter(Gpu& gpu)
    : _gpu(gpu),
      _world(fmt::format("#define IN_WORLD\n{}{}", FrameBlock::Declaration(), kShader)),
      _textured(kShader),
      _plain(fmt::format("#define PLAIN\n{}", kShader)),
      _quads(sizeof(Corner), {{3, GL_FLOAT, offsetof(Corner, position)},
                              {2, GL_FLOAT, offsetof(Corner, uv)},
                              {4, GL_UNSIGNED_BYTE, offsetof(Corner, color)},
                              {1, GL_FLOAT, offsetof(Corner, fogged)}}),
      _overlay(sizeof(OverlayVertex), {{2, GL_FLOAT, offsetof(OverlayVertex, position)},
                                       {2, GL_FLOAT, offsetof(OverlayVertex, uv)},
                                       {4, GL_FLOAT, offsetof(OverlayVertex, color)}}) {}

void FlatPainter::UploadQuads(const DrawList& list) {
    std::vector<uint32_t> indices;
    // Holds one entry more than there are runs: runs of 8 and 4 corners give 0, 12 and 18.
    _runStarts = {0};
    for (const DrawList::Quads& run : list.quads) {
        for (size_t corner = run.firstCorner; corner < run.firstCorner + run.cornerCount; corner += 4) {
            // Two triangles share the diagonal from corner 0 to corner 2, so a quad's corners must
            // go round its outline. The second quad uses 4, 5, 6, 4, 6, 7.
            for (const size_t step : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint32_t>(corner + step));
        }
        _runStarts.push_back(indices.size());
    }
    _quads.Upload(list.corners, indices, GL_STREAM_DRAW);
}

void FlatPainter::DrawQuads(const DrawList& list, size_t first, size_t end) {
    while (first < end) {
        // Only neighbours are merged, which keeps the drawing order: textures A, A, B, A take
        // three calls. Each run needs a texture, as it is dereferenced below.
        const Texture* texture = list.quads[first].texture;
        size_t next = first + 1;
        while (next < end && list.quads[next].texture == texture) ++next;
        // Depth testing and blending are left as the caller set them.
        glDisable(GL_CULL_FACE);
        _world.Use();
        _gpu.Bind(*texture);
        _gpu.Draw(_quads, _runStarts[first], _runStarts[next] - _runStarts[first]);
        first = next;
    }
}

void FlatPainter::DrawOverlay(const Overlay& overlay, Vec2Int screenSize) {
    _overlay.Upload(overlay.Vertices(), overlay.Indices(), GL_STREAM_DRAW);
    // Uniforms belong to a program, so both need the size.
    for (const Program* program : {&_textured, &_plain}) {
        program->Use();
        glUniform2f(program->Uniform("uScreenSize"), static_cast<float>(screenSize.x),
                    static_cast<float>(screenSize.y));
    }
    glDisable(GL_CULL_FACE);
    // Without the depth test, later batches cover earlier ones.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    for (const Overlay::Batch& batch : overlay.Batches()) {
        (batch.texture ? _textured : _plain).Use();
        if (batch.texture) _gpu.Bind(*batch.texture);
        SetClip(batch.clip, screenSize);
        _gpu.Draw(_overlay, batch.firstIndex, batch.indexCount);
    }
    // A scissor left on would also cut later clears and blits.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine::gl
