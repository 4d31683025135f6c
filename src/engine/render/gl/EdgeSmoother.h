#pragma once

#include "engine/render/gl/Gpu.h"

namespace engine::gl {

/// Anti-aliasing after the fact: copies a picture to the bound target, blurring it along its edges.
class EdgeSmoother {
public:
    explicit EdgeSmoother(Gpu& gpu);
    void Draw(const Target& source);

private:
    Gpu& _gpu;
    Program _program;
    Geometry _triangle;
};

}  // namespace engine::gl
