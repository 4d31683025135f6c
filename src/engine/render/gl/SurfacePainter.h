#pragma once

#include <map>
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"
#include "engine/render/gl/Gpu.h"

namespace engine::gl {

/// Draws meshes, each with the leanest variant of the surface shader that serves it.
class SurfacePainter {
public:
    explicit SurfacePainter(Gpu& gpu) : _gpu(gpu) {}

    void Draw(const DrawList& list, const DrawList::Surface& surface, const Lighting& lighting);
    /// Only its depth, as the sun sees it.
    void DrawCaster(const DrawList& list, const DrawList::Surface& surface);
    /// In one colour, unlit, as the list's view sees it.
    void DrawPlain(const DrawList& list, const DrawList::Surface& surface, Color color);

private:
    struct Variant {
        explicit Variant(unsigned features);

        Program program;
        GLint pose = program.Uniform("uPose");
        GLint lastJoint = program.Uniform("uLastJoint");
        GLint material = program.Uniform("uMaterial");
    };

    void DrawWith(unsigned features, const DrawList& list, const DrawList::Surface& surface,
                  std::optional<Color> plain = {});

    Gpu& _gpu;
    std::map<unsigned, Variant> _variants;
};

}  // namespace engine::gl
