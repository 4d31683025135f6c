#pragma once

#include "engine/render/gl/FlatPainter.h"
#include "engine/render/gl/FrameBlock.h"
#include "engine/render/gl/SkyPainter.h"
#include "engine/render/gl/SurfacePainter.h"

namespace engine::gl {

/// The sun's shadow map, which starts as a copy of the still casters' own map.
struct ShadowMaps {
    const Target& map;
    const Target& still;
    /// Whether the still casters are drawn into theirs first, or it is kept from the last picture.
    bool redrawStill = true;
};

/// Turns a draw list into a picture: the shadow map, solid things from near to far, the sky where they left room,
/// then whatever is see-through from far to near.
class WorldPainter {
public:
    WorldPainter(Gpu& gpu, FlatPainter& flat) : _gpu(gpu), _flat(flat), _surfaces(gpu), _sky(gpu) {}

    /// Sorts `list`. It needs `shadows` when it has a sun view. A `background` takes the place of the sky.
    void Draw(DrawList& list, const Lighting& lighting, const Target& target, const ShadowMaps* shadows,
              std::optional<Color> background = {});

    /// A picture for judging what is seen: red where `marked`'s surfaces fall, green where nothing solid in `rest`
    /// stands before them, in plain colours without light, sky or fog. Both lists have one view.
    void DrawMarked(const DrawList& rest, const DrawList& marked, const Target& target);

private:
    void DrawShadowMap(const DrawList& list, const ShadowMaps& shadows);
    void DrawSolids(DrawList& list, const Lighting& lighting);
    void DrawSeeThrough(DrawList& list, const Lighting& lighting);

    Gpu& _gpu;
    FlatPainter& _flat;
    FrameBlock _frame;
    SurfacePainter _surfaces;
    SkyPainter _sky;
};

}  // namespace engine::gl
