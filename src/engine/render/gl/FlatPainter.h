#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Overlay.h"
#include "engine/render/gl/Gpu.h"

namespace engine::gl {

/// Draws the unlit triangles that are made afresh for each frame: the quads in the world, and the overlay.
class FlatPainter {
public:
    explicit FlatPainter(Gpu& gpu);

    /// Takes the list's quads in the order in which its runs now stand.
    void UploadQuads(const DrawList& list);
    /// Draws the uploaded runs from `first` up to `end`; neighbours with one texture share a call.
    void DrawQuads(const DrawList& list, size_t first, size_t end);
    void DrawOverlay(const Overlay& overlay, Vec2Int screenSize);

private:
    Gpu& _gpu;
    Program _world;
    Program _textured;
    Program _plain;
    Geometry _quads;
    Geometry _overlay;
    /// Where each run's indices begin, and where the last one's end.
    std::vector<size_t> _runStarts;
};

}  // namespace engine::gl
