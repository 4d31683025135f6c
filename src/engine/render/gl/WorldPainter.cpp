#include "engine/render/gl/WorldPainter.h"

namespace engine::gl {

void WorldPainter::Draw(DrawList& list, const Lighting& lighting, const Target& target, const Target* shadowMap,
                        std::optional<Color> background) {
    _frame.Upload(list, lighting, shadowMap ? shadowMap->format.size.x : 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (shadowMap) DrawShadowMap(list, *shadowMap);

    target.Bind();
    const Color clear = background.value_or(kClear);
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawSolids(list, lighting);

    glDepthMask(GL_FALSE);
    if (!background) _sky.Draw();
    DrawSeeThrough(list, lighting);
}

void WorldPainter::DrawShadowMap(const DrawList& list, const Target& map) {
    BindTexture(kShadowUnit, 0);
    map.Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 2);
    for (const DrawList::Surface& surface : list.casters) _surfaces.DrawCaster(list, surface);
    glDisable(GL_POLYGON_OFFSET_FILL);
    BindTexture(kShadowUnit, map.texture);
}

void WorldPainter::DrawSolids(DrawList& list, const Lighting& lighting) {
    // Near things have most of the pixels and far ones most of the vertices. Handed over in portions, the former are
    // filled on a software renderer's other threads while this one works through the latter.
    constexpr int kPortionTriangles = 8000;
    std::ranges::stable_sort(list.opaque, {}, &DrawList::Surface::distance);
    int handedOver = _gpu.stats.triangles;
    for (const DrawList::Surface& surface : list.opaque) {
        _surfaces.Draw(list, surface, lighting);
        if (!_gpu.software || _gpu.stats.triangles - handedOver < kPortionTriangles) continue;
        glFlush();
        handedOver = _gpu.stats.triangles;
    }
}

void WorldPainter::DrawSeeThrough(DrawList& list, const Lighting& lighting) {
    // A sheet of water is near by its edge however far off its middle, and would cover what floats above it.
    const auto depth = [](const DrawList::Surface& surface) {
        return surface.material->shader == Shader::Water ? INFINITY : surface.distance;
    };
    std::ranges::stable_sort(list.transparent, std::greater(), depth);
    std::ranges::stable_sort(list.quads, std::greater(), &DrawList::Quads::distance);
    _flat.UploadQuads(list);
    glEnable(GL_BLEND);
    size_t run = 0;
    for (const DrawList::Surface& surface : list.transparent) {
        const size_t first = run;
        while (run < list.quads.size() && list.quads[run].distance > depth(surface)) ++run;
        _flat.DrawQuads(list, first, run);
        _surfaces.Draw(list, surface, lighting);
    }
    _flat.DrawQuads(list, run, list.quads.size());
}

}  // namespace engine::gl
