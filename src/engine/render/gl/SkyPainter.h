#pragma once

#include "engine/render/gl/Gpu.h"

namespace engine::gl {

/// Fills what is still empty with the sky: a grid over the screen, coloured at its vertices.
class SkyPainter {
public:
    explicit SkyPainter(Gpu& gpu);
    void Draw();

private:
    Gpu& _gpu;
    Program _program;
    Geometry _grid;
};

}  // namespace engine::gl
