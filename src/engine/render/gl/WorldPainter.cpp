#include "engine/render/gl/WorldPainter.h"

namespace engine::gl {

void WorldPainter::Draw(DrawList& list, const Lighting& lighting, const Target& target, const ShadowMaps* shadows,
                        std::optional<Color> background) {
    _frame.Upload(list, lighting, shadows ? shadows->map.format.size.x : 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (shadows) DrawShadowMap(list, *shadows);

    target.Bind();
    const Color clear = background.value_or(kClear);
    glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawSolids(list, lighting);

    glDepthMask(GL_FALSE);
    if (!background) _sky.Draw();
    DrawSeeThrough(list, lighting);
}

void WorldPainter::DrawMarked(const DrawList& rest, const DrawList& marked, const Target& target) {
    _frame.Upload(rest, {}, 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    target.Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // In white, of which the colour mask keeps one channel. See-through surfaces of the marked count as theirs; those
    // of the rest hide nothing.
    const auto drawMarked = [&] {
        for (const auto* surfaces : {&marked.opaque, &marked.transparent}) {
            for (const DrawList::Surface& surface : *surfaces) _surfaces.DrawPlain(marked, surface, Color{});
        }
    };
    glColorMask(GL_TRUE, GL_FALSE, GL_FALSE, GL_FALSE);
    drawMarked();
    glClear(GL_DEPTH_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    for (const DrawList::Surface& surface : rest.opaque) _surfaces.DrawPlain(rest, surface, kBlack);
    glColorMask(GL_FALSE, GL_TRUE, GL_FALSE, GL_FALSE);
    drawMarked();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void WorldPainter::DrawShadowMap(const DrawList& list, const ShadowMaps& shadows) {
    // Most casters are still scenery, whose part of the map is kept while the sun's view stays where it is. What sways
    // in the wind moves all the same.
    const auto sways = [this](const DrawList::Surface& caster) { return _gpu.meshes.Of(*caster.mesh).sways; };
    BindTexture(kShadowUnit, 0);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 2);
    if (shadows.redrawStill) {
        shadows.still.Bind();
        glClear(GL_DEPTH_BUFFER_BIT);
        for (const DrawList::Surface& caster : list.stillCasters) {
            if (!sways(caster)) _surfaces.DrawCaster(list, caster);
        }
    }
    shadows.still.CopyTo(shadows.map.framebuffer);
    shadows.map.Bind();
    for (const DrawList::Surface& caster : list.casters) _surfaces.DrawCaster(list, caster);
    for (const DrawList::Surface& caster : list.stillCasters) {
        if (sways(caster)) _surfaces.DrawCaster(list, caster);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    BindTexture(kShadowUnit, shadows.map.texture);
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
    // Those over the world come last, far to near.
    const size_t inWorld = static_cast<size_t>(
        std::ranges::stable_partition(list.quads, std::logical_not(), &DrawList::Quads::overWorld).begin() -
        list.quads.begin());
    _flat.UploadQuads(list);
    glEnable(GL_BLEND);
    size_t run = 0;
    for (const DrawList::Surface& surface : list.transparent) {
        const size_t first = run;
        while (run < inWorld && list.quads[run].distance > depth(surface)) ++run;
        _flat.DrawQuads(list, first, run);
        _surfaces.Draw(list, surface, lighting);
    }
    _flat.DrawQuads(list, run, inWorld);
    glDisable(GL_DEPTH_TEST);
    _flat.DrawQuads(list, inWorld, list.quads.size());
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine::gl
